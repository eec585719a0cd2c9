<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Corvane Lumivex</source>
        <translation>Corvane Lumivex</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt;&quot;&gt;Version&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt;&quot;&gt;Version&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;Version&lt;/span&gt;&lt;span style=&quot; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;Version&lt;/span&gt;&lt;span style=&quot; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:600; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt;&quot;&gt;System Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:600; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt;&quot;&gt;System Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;8.0.0.0&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;8.0.0.0&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:17pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt; font-weight:600;&quot;&gt;Corvane Lumivex&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:17pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt; font-weight:600;&quot;&gt;Corvane Lumivex&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:600; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt; color:#000000;&quot;&gt;Product Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:600; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt; color:#000000;&quot;&gt;Product Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt;&quot;&gt;O. S.&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt;&quot;&gt;O. S.&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View User License</source>
        <translation>View User License</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>AboutDlg</name>
    <message>
        <source>Corvane Lumivex</source>
        <translation>Corvane Lumivex</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>User License</source>
        <translation>User License</translation>
    </message>
    <message>
        <source>No program is set up to open the user license:
%1</source>
        <translation>No program is set up to open the user license:
%1</translation>
    </message>
    <message>
        <source>The user license cannot be found:
%1</source>
        <translation>The user license cannot be found:
%1</translation>
    </message>
    <message>
        <source>Copyright © Corvane Vestrane. All rights reserved.</source>
        <translation>Copyright © Corvane Vestrane. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>AdvancedRepair</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Corvane Lumivex </source>
        <translation>Corvane Lumivex </translation>
    </message>
</context>
<context>
    <name>AdvancedRepairDlg</name>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Corvane Lumivex </source>
        <translation>Corvane Lumivex </translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>Add a sample JPEG:</translation>
    </message>
    <message>
        <source>Add a sample HEIC :</source>
        <translation>Add a sample HEIC :</translation>
    </message>
</context>
<context>
    <name>AlreadyExistFileDlg</name>
    <message>
        <source>Corvane Ardisle Quorvel</source>
        <translation>Corvane Ardisle Quorvel</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Skip All</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>File Name :</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>Rename All</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Rename to :</source>
        <translation>Rename to :</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>Overwrite All</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>File Exists</translation>
    </message>
</context>
<context>
    <name>BackApplicationDlg</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>This action will clear repair results.
Do you want to go back to previous screen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>BackDlg</name>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>This action will clear repair results.
Do you want to go back to previous screen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>CorvaneArdisleQuorvel</source>
        <translation>CorvaneArdisleQuorvel</translation>
    </message>
</context>
<context>
    <name>BrowseRepairDlg</name>
    <message>
        <source>Repair</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>Save Repaired Files</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>More Tools</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>File name already added to list.</source>
        <translation>File name already added to list.</translation>
    </message>
    <message>
        <source>Already added files</source>
        <translation>Already added files</translation>
    </message>
    <message>
        <source>Select Images</source>
        <translation>Select Images</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> File Name</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> Path</translation>
    </message>
    <message>
        <source> Size (KB)</source>
        <translation> Size (KB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Modified Date</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Created Date</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> Type</translation>
    </message>
    <message>
        <source> Resolution</source>
        <translation> Resolution</translation>
    </message>
    <message>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </translation>
    </message>
    <message>
        <source>Repair process completed.</source>
        <translation>Repair process completed.</translation>
    </message>
    <message>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Advance Repair</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Aborted</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</translation>
    </message>
    <message>
        <source>Repairing selected photos</source>
        <translation>Repairing selected photos</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <source>Invalid Folder</source>
        <translation>Invalid Folder</translation>
    </message>
    <message>
        <source>The repaired files cannot be saved into the program&apos;s own work folder. Please choose another folder.</source>
        <translation>The repaired files cannot be saved into the program&apos;s own work folder. Please choose another folder.</translation>
    </message>
    <message>
        <source>Saving Failed</source>
        <translation>Saving Failed</translation>
    </message>
    <message>
        <source>The folder could not be created:
%1</source>
        <translation>The folder could not be created:
%1</translation>
    </message>
    <message>
        <source>No image could be saved.
%1 file(s) could not be copied.</source>
        <translation>No image could be saved.
%1 file(s) could not be copied.</translation>
    </message>
    <message>
        <source>Repairing file </source>
        <translation>Repairing file </translation>
    </message>
    <message>
        <source>of</source>
        <translation>of</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Thumbnail</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Repaired</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>Extracted</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Portuguese Brazil</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Are you sure you want to exit?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</source>
        <translation>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</translation>
    </message>
    <message>
        <source> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</translation>
    </message>
    <message>
        <source>Quorvel is not installed beside this program:
%1</source>
        <translation>Quorvel is not installed beside this program:
%1</translation>
    </message>
    <message>
        <source>Quorvel could not be started:
%1</source>
        <translation>Quorvel could not be started:
%1</translation>
    </message>
    <message>
        <source>%1
is a link, or a file or folder of another user. Nothing was saved there.
Please choose another folder.</source>
        <translation>%1
is a link, or a file or folder of another user. Nothing was saved there.
Please choose another folder.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Not Saved</translation>
    </message>
    <message>
        <source>A link, or a file or folder of another user, stands in these places. Nothing was written there:
%1</source>
        <translation>A link, or a file or folder of another user, stands in these places. Nothing was written there:
%1</translation>
    </message>
    <message>
        <source>Not repaired: there is not enough free space in the temporary folder.</source>
        <translation>Not repaired: there is not enough free space in the temporary folder.</translation>
    </message>
    <message>
        <source>Not repaired: the name of a repaired file would be too long.</source>
        <translation>Not repaired: the name of a repaired file would be too long.</translation>
    </message>
    <message>
        <source>Not repaired: a repaired file could not be written to the temporary folder.</source>
        <translation>Not repaired: a repaired file could not be written to the temporary folder.</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: there is not enough free space in the temporary folder.</source>
        <translation>Repaired without a thumbnail: there is not enough free space in the temporary folder.</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: the thumbnail&apos;s name would be too long.</source>
        <translation>Repaired without a thumbnail: the thumbnail&apos;s name would be too long.</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: the thumbnail could not be written to the temporary folder.</source>
        <translation>Repaired without a thumbnail: the thumbnail could not be written to the temporary folder.</translation>
    </message>
    <message>
        <source>Not repaired: the photo declares more than its file can hold.</source>
        <translation>Not repaired: the photo declares more than its file can hold.</translation>
    </message>
    <message>
        <source>Not repaired: the file was not found.</source>
        <translation>Not repaired: the file was not found.</translation>
    </message>
    <message>
        <source>Not repaired: this is a folder, not a file.</source>
        <translation>Not repaired: this is a folder, not a file.</translation>
    </message>
    <message>
        <source>Not repaired: this is not a regular file.</source>
        <translation>Not repaired: this is not a regular file.</translation>
    </message>
    <message>
        <source>Not repaired: the file is empty.</source>
        <translation>Not repaired: the file is empty.</translation>
    </message>
    <message>
        <source>Not repaired: the file is larger than %1 GB.</source>
        <translation>Not repaired: the file is larger than %1 GB.</translation>
    </message>
    <message>
        <source>Not repaired: the file cannot be read.</source>
        <translation>Not repaired: the file cannot be read.</translation>
    </message>
    <message>
        <source>Not repaired: the file holds no JPEG data.</source>
        <translation>Not repaired: the file holds no JPEG data.</translation>
    </message>
    <message>
        <source>Not repaired: no sound photo could be made of this file. A sample photo from the same camera may help.</source>
        <translation>Not repaired: no sound photo could be made of this file. A sample photo from the same camera may help.</translation>
    </message>
    <message>
        <source>Not repaired: no sound photo could be made of this file with the sample.</source>
        <translation>Not repaired: no sound photo could be made of this file with the sample.</translation>
    </message>
    <message>
        <source>Not repaired: another program changed or removed the file while it was repaired.</source>
        <translation>Not repaired: another program changed or removed the file while it was repaired.</translation>
    </message>
    <message>
        <source>Not repaired: the work folder in the temporary folder is no longer a folder of yours.</source>
        <translation>Not repaired: the work folder in the temporary folder is no longer a folder of yours.</translation>
    </message>
    <message>
        <source>Not repaired: no grid of tiles of a known layout was found in this HEIC file. Only tiled HEIC photos are rebuilt.</source>
        <translation>Not repaired: no grid of tiles of a known layout was found in this HEIC file. Only tiled HEIC photos are rebuilt.</translation>
    </message>
    <message>
        <source>Not repaired: the photo&apos;s image data needs a Huffman table that the file does not hold, and the standard one does not fit. A sample photo from the same camera may help.</source>
        <translation>Not repaired: the photo&apos;s image data needs a Huffman table that the file does not hold, and the standard one does not fit. A sample photo from the same camera may help.</translation>
    </message>
    <message>
        <source>Not repaired: a Huffman table of the photo is damaged, and neither a known table nor the standard one reads its image data. A sample photo from the same camera may help.</source>
        <translation>Not repaired: a Huffman table of the photo is damaged, and neither a known table nor the standard one reads its image data. A sample photo from the same camera may help.</translation>
    </message>
    <message>
        <source>Not repaired: the photo is too large to be checked here. Its check would take more memory than allowed.</source>
        <translation>Not repaired: the photo is too large to be checked here. Its check would take more memory than allowed.</translation>
    </message>
    <message>
        <source>Not repaired: this is not a kind of file the program repairs (JPEG, HEIC or HEIF, camera RAW or TIFF).</source>
        <translation>Not repaired: this is not a kind of file the program repairs (JPEG, HEIC or HEIF, camera RAW or TIFF).</translation>
    </message>
    <message>
        <source>Not repaired: the photo&apos;s image data is damaged. No picture could be made of it.</source>
        <translation>Not repaired: the photo&apos;s image data is damaged. No picture could be made of it.</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its photo. It was cut short.</source>
        <translation>Not repaired: the file ends before its photo. It was cut short.</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its preview. It was cut short.</source>
        <translation>Not repaired: the file ends before its preview. It was cut short.</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its image data. It was cut short.</source>
        <translation>Not repaired: the file ends before its image data. It was cut short.</translation>
    </message>
    <message>
        <source>Not repaired: the photo needs more memory than the program could get.</source>
        <translation>Not repaired: the photo needs more memory than the program could get.</translation>
    </message>
    <message>
        <source>Not repaired: the size the photo&apos;s header states does not fit its image data. A sample photo from the same camera may help.</source>
        <translation>Not repaired: the size the photo&apos;s header states does not fit its image data. A sample photo from the same camera may help.</translation>
    </message>
</context>
<context>
    <name>CheckUpdate</name>
    <message>
        <source>Corvane Lumivex </source>
        <translation>Corvane Lumivex </translation>
    </message>
    <message>
        <source>Checking For Update ...</source>
        <translation>Checking For Update ...</translation>
    </message>
</context>
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Are you sure you want to exit?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CloseDlg</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Are you sure you want to exit?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>CorvaneLumivex</source>
        <translation>CorvaneLumivex</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Corvane Ardisle Quorvel</source>
        <translation>Corvane Ardisle Quorvel</translation>
    </message>
    <message>
        <source>Folder Name : </source>
        <translation>Folder Name : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Rename to : </source>
        <translation>Rename to : </translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Downloading under progress...</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Downloading Files</translation>
    </message>
    <message>
        <source>Update successfully installed</source>
        <translation>Update successfully installed</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FolderExist</name>
    <message>
        <source>Folder Exists</source>
        <translation>Folder Exists</translation>
    </message>
</context>
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>No update available.</source>
        <translation>No update available.</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Unable to check for updates.</translation>
    </message>
    <message>
        <source>Corvane Lumivex</source>
        <translation>Corvane Lumivex</translation>
    </message>
    <message>
        <source>No update address is set.</source>
        <translation>No update address is set.</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>no update address is set</source>
        <translation>no update address is set</translation>
    </message>
    <message>
        <source>Unable to save the file </source>
        <translation>Unable to save the file </translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Time Elapsed: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> sec </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB copied) </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Corvane Lumivex already running.</source>
        <translation>Corvane Lumivex already running.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used safely.</source>
        <translation>The temporary folder %1 cannot be used safely.</translation>
    </message>
    <message>
        <source>Update failed 

 Update failed due to partial download.</source>
        <translation>Update failed 

 Update failed due to partial download.</translation>
    </message>
    <message>
        <source>Update failed 

 %1</source>
        <translation>Update failed 

 %1</translation>
    </message>
</context>
<context>
    <name>QShowUpdate</name>
    <message>
        <source>Corvane Lumivex </source>
        <translation>Corvane Lumivex </translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>A new major release </translation>
    </message>
    <message>
        <source>A new minor update </source>
        <translation>A new minor update </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> is available. Click Update to proceed further.</translation>
    </message>
</context>
<context>
    <name>Q_Dialog</name>
    <message>
        <source>CorvaneLumivex</source>
        <translation>CorvaneLumivex</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Corvane Lumivex </source>
        <translation>Corvane Lumivex </translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt; font-weight:600; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;Segoe UI Semibold&apos;;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt; font-weight:600; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;Segoe UI Semibold&apos;;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Thumbnail</source>
        <translation>Show Thumbnail</translation>
    </message>
</context>
<context>
    <name>ReferenceFileDlg</name>
    <message>
        <source>Corvane Lumivex </source>
        <translation>Corvane Lumivex </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Apply to all JPEG of same format.</source>
        <translation>Apply to all JPEG of same format.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Add File</translation>
    </message>
    <message>
        <source>Images (*.JPEG *.JPG *.jpg *.jpeg )</source>
        <translation>Images (*.JPEG *.JPG *.jpg *.jpeg )</translation>
    </message>
    <message>
        <source>Images (*.HEIC *.HEIF *.heic *.heif)</source>
        <translation>Images (*.HEIC *.HEIF *.heic *.heif)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>Add a sample JPEG:</translation>
    </message>
</context>
<context>
    <name>SavingFinishDlg</name>
    <message>
        <source>Corvane Ardisle Quorvel</source>
        <translation>Corvane Ardisle Quorvel</translation>
    </message>
    <message>
        <source>Saving Complete</source>
        <translation>Saving Complete</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Click here</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-family:&apos;Segoe UI Light&apos;; font-size:10pt; font-weight:400;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;;&quot;&gt;to open containing folder.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-family:&apos;Segoe UI Light&apos;; font-size:10pt; font-weight:400;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;;&quot;&gt;to open containing folder.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Image(s) saved successfully.</source>
        <translation>Image(s) saved successfully.</translation>
    </message>
    <message>
        <source>%1 image(s) saved, %2 not saved.</source>
        <translation>%1 image(s) saved, %2 not saved.</translation>
    </message>
</context>
<context>
    <name>ShowUpdateAvail</name>
    <message>
        <source>Corvane Lumivex </source>
        <translation>Corvane Lumivex </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>StopDialog</name>
    <message>
        <source>Stop Repair</source>
        <translation>Stop Repair</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Do you want to stop the current process?</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. All the changes will be discarded.</source>
        <translation>You can&apos;t resume the process from this point. All the changes will be discarded.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>StopDlg</name>
    <message>
        <source>Stop Repair</source>
        <translation>Stop Repair</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Do you want to stop the current process?</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. All the changes will be discarded.</source>
        <translation>You can&apos;t resume the process from this point. All the changes will be discarded.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>The update address is not a valid https address.</source>
        <translation>The update address is not a valid https address.</translation>
    </message>
    <message>
        <source>The update server could not be reached or ended the transfer early.</source>
        <translation>The update server could not be reached or ended the transfer early.</translation>
    </message>
    <message>
        <source>The update server stopped responding.</source>
        <translation>The update server stopped responding.</translation>
    </message>
    <message>
        <source>The update server does not offer the update files.</source>
        <translation>The update server does not offer the update files.</translation>
    </message>
    <message>
        <source>The update server sent more data than expected.</source>
        <translation>The update server sent more data than expected.</translation>
    </message>
    <message>
        <source>The download was canceled.</source>
        <translation>The download was canceled.</translation>
    </message>
    <message>
        <source>The download could not be saved.</source>
        <translation>The download could not be saved.</translation>
    </message>
    <message>
        <source>The update information is not signed.</source>
        <translation>The update information is not signed.</translation>
    </message>
    <message>
        <source>The signature of the update information is not valid.</source>
        <translation>The signature of the update information is not valid.</translation>
    </message>
    <message>
        <source>The update information does not describe the installer.</source>
        <translation>The update information does not describe the installer.</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>Update failed due to partial download.</translation>
    </message>
    <message>
        <source>The downloaded installer does not match its published checksum.</source>
        <translation>The downloaded installer does not match its published checksum.</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>The installer could not be started.</translation>
    </message>
    <message>
        <source>The update server took too long to send the update files.</source>
        <translation>The update server took too long to send the update files.</translation>
    </message>
    <message>
        <source>The published installer is smaller than the minimum update size set for this installation.</source>
        <translation>The published installer is smaller than the minimum update size set for this installation.</translation>
    </message>
    <message>
        <source>The update server no longer offers a version newer than the installed one.</source>
        <translation>The update server no longer offers a version newer than the installed one.</translation>
    </message>
    <message>
        <source>The version on the update server changed after it was offered. Please check for updates again.</source>
        <translation>The version on the update server changed after it was offered. Please check for updates again.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>No network connection is available.</translation>
    </message>
    <message>
        <source>The update server sent the update files compressed, which the program does not accept.</source>
        <translation>The update server sent the update files compressed, which the program does not accept.</translation>
    </message>
</context>
<context>
    <name>repairFinishDialog</name>
    <message>
        <source>Corvane Lumivex</source>
        <translation>Corvane Lumivex</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>Repair Complete</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
