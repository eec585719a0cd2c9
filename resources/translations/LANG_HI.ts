<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt;&quot;&gt;संस्करण&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;संस्करण&lt;/span&gt;&lt;span style=&quot; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt;&quot;&gt;सिस्टम जानकारी&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt; color:#000000;&quot;&gt;उत्पाद जानकारी&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt;&quot;&gt;ओएस&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View User License</source>
        <translation>उपयोगकर्ता लाइसेंस देखें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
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
        <translation>परिचय</translation>
    </message>
    <message>
        <source>User License</source>
        <translation>उपयोगकर्ता लाइसेंस</translation>
    </message>
    <message>
        <source>No program is set up to open the user license:
%1</source>
        <translation>उपयोगकर्ता लाइसेंस खोलने के लिए कोई प्रोग्राम नहीं है:
%1</translation>
    </message>
    <message>
        <source>The user license cannot be found:
%1</source>
        <translation>उपयोगकर्ता लाइसेंस नहीं मिला:
%1</translation>
    </message>
    <message>
        <source>Copyright © Corvane Vestrane. All rights reserved.</source>
        <translation>Copyright © Corvane Vestrane. सर्वाधिकार सुरक्षित।</translation>
    </message>
</context>
<context>
    <name>AdvancedRepair</name>
    <message>
        <source>Dialog</source>
        <translation>संवाद</translation>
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
        <translation>आगे</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Corvane Lumivex </source>
        <translation>Corvane Lumivex </translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>मरम्मत करें</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>नमूना JPEG जोड़ें:</translation>
    </message>
    <message>
        <source>Add a sample HEIC :</source>
        <translation>नमूना HEIC जोड़ें:</translation>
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
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>सभी छोड़ें</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>फ़ाइल का नाम :</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>सभी का नाम बदलें</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>अधिलेखित करें</translation>
    </message>
    <message>
        <source>Rename to :</source>
        <translation>नया नाम :</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>सभी अधिलेखित करें</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>फ़ाइल पहले से मौजूद है</translation>
    </message>
</context>
<context>
    <name>BackApplicationDlg</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>इससे मरम्मत के परिणाम हट जाएँगे।
क्या आप पिछली स्क्रीन पर लौटना चाहते हैं?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
</context>
<context>
    <name>BackDlg</name>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>इससे मरम्मत के परिणाम हट जाएँगे।
क्या आप पिछली स्क्रीन पर लौटना चाहते हैं?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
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
        <translation>मरम्मत करें</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>मरम्मत की गई फ़ाइलें सहेजें</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>भाषाएँ</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>और टूल</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>File name already added to list.</source>
        <translation>यह फ़ाइल पहले से सूची में है।</translation>
    </message>
    <message>
        <source>Already added files</source>
        <translation>पहले से जोड़ी गई फ़ाइलें</translation>
    </message>
    <message>
        <source>Select Images</source>
        <translation>छवियाँ चुनें</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> फ़ाइल का नाम</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> पथ</translation>
    </message>
    <message>
        <source> Size (KB)</source>
        <translation> आकार (KB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> संशोधन तिथि</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> निर्माण तिथि</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> प्रकार</translation>
    </message>
    <message>
        <source> Resolution</source>
        <translation> रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>सभी मरम्मत की गई तस्वीरें सहेजने के लिए &apos;मरम्मत की गई फ़ाइलें सहेजें&apos; पर क्लिक करें। पूर्वावलोकन के लिए फ़ाइल पर क्लिक करें। </translation>
    </message>
    <message>
        <source>Repair process completed.</source>
        <translation>मरम्मत पूरी हुई।</translation>
    </message>
    <message>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>मरम्मत पूरी हुई।

थंबनेल उपलब्ध होने पर &apos;filename_Tx&apos; के रूप में दिखाए जाते हैं।
थंबनेल बड़ी JPEG फ़ाइलों की छोटी छवियाँ होते हैं।</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>उन्नत मरम्मत</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>रद्द किया गया</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>तस्वीरों की संख्या और फ़ाइल आकार के अनुसार इसमें कुछ समय लग सकता है। प्रक्रिया पूरी होने तक प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>Repairing selected photos</source>
        <translation>चुनी गई तस्वीरों की मरम्मत हो रही है</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Invalid Folder</source>
        <translation>अमान्य फ़ोल्डर</translation>
    </message>
    <message>
        <source>The repaired files cannot be saved into the program&apos;s own work folder. Please choose another folder.</source>
        <translation>मरम्मत की गई फ़ाइलें प्रोग्राम के अपने कार्य फ़ोल्डर में सहेजी नहीं जा सकतीं। कृपया कोई दूसरा फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>Saving Failed</source>
        <translation>सहेजना विफल</translation>
    </message>
    <message>
        <source>The folder could not be created:
%1</source>
        <translation>फ़ोल्डर नहीं बनाया जा सका:
%1</translation>
    </message>
    <message>
        <source>No image could be saved.
%1 file(s) could not be copied.</source>
        <translation>कोई छवि सहेजी नहीं जा सकी।
%1 फ़ाइलें कॉपी नहीं की जा सकीं।</translation>
    </message>
    <message>
        <source>Repairing file </source>
        <translation>फ़ाइल की मरम्मत हो रही है </translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>थंबनेल</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>मरम्मत की गई</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>निकाली गई</translation>
    </message>
    <message>
        <source>English</source>
        <translation>अंग्रेज़ी</translation>
    </message>
    <message>
        <source>German</source>
        <translation>जर्मन</translation>
    </message>
    <message>
        <source>French</source>
        <translation>फ़्रेंच</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>इतालवी</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>स्पैनिश</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>जापानी</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>कोरियाई</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>डच</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>पुर्तगाली (ब्राज़ील)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>हिन्दी</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>चीनी</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>क्या आप वाकई बाहर निकलना चाहते हैं?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>उन्नत मरम्मत

बुरी तरह क्षतिग्रस्त JPEG की मरम्मत के लिए यह विकल्प चुनें। 
उसी प्रारूप का &apos;नमूना JPEG&apos; जोड़ने के लिए आगे पर क्लिक करें,
जो उसी उपकरण से लिया गया हो। मरम्मत के दौरान नमूना और क्षतिग्रस्त JPEG नहीं बदलते।</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</source>
        <translation>उन्नत मरम्मत

बुरी तरह क्षतिग्रस्त HEIC छवि की मरम्मत के लिए यह विकल्प चुनें। 
आगे पर क्लिक करके &apos; नमूना HEIC छवि</translation>
    </message>
    <message>
        <source> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation> (उसी प्रारूप की) जोड़ें। मरम्मत के दौरान नमूना और क्षतिग्रस्त HEIC नहीं बदलते।</translation>
    </message>
    <message>
        <source>Quorvel is not installed beside this program:
%1</source>
        <translation>Quorvel इस प्रोग्राम के साथ स्थापित नहीं है:
%1</translation>
    </message>
    <message>
        <source>Quorvel could not be started:
%1</source>
        <translation>Quorvel शुरू नहीं हो सका:
%1</translation>
    </message>
    <message>
        <source>%1
is a link, or a file or folder of another user. Nothing was saved there.
Please choose another folder.</source>
        <translation>%1
एक लिंक है, या किसी अन्य उपयोगकर्ता की फ़ाइल या फ़ोल्डर है। वहाँ कुछ भी सहेजा नहीं गया।
कृपया कोई अन्य फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>सहेजा नहीं गया</translation>
    </message>
    <message>
        <source>A link, or a file or folder of another user, stands in these places. Nothing was written there:
%1</source>
        <translation>इन स्थानों पर एक लिंक, या किसी अन्य उपयोगकर्ता की फ़ाइल या फ़ोल्डर है। वहाँ कुछ भी लिखा नहीं गया:
%1</translation>
    </message>
    <message>
        <source>Not repaired: there is not enough free space in the temporary folder.</source>
        <translation>मरम्मत नहीं हुई: अस्थायी फ़ोल्डर में पर्याप्त खाली स्थान नहीं है।</translation>
    </message>
    <message>
        <source>Not repaired: the name of a repaired file would be too long.</source>
        <translation>मरम्मत नहीं हुई: मरम्मत की गई फ़ाइल का नाम बहुत लंबा हो जाएगा।</translation>
    </message>
    <message>
        <source>Not repaired: a repaired file could not be written to the temporary folder.</source>
        <translation>मरम्मत नहीं हुई: मरम्मत की गई फ़ाइल को अस्थायी फ़ोल्डर में नहीं लिखा जा सका।</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: there is not enough free space in the temporary folder.</source>
        <translation>थंबनेल के बिना मरम्मत की गई: अस्थायी फ़ोल्डर में पर्याप्त खाली स्थान नहीं है।</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: the thumbnail&apos;s name would be too long.</source>
        <translation>थंबनेल के बिना मरम्मत की गई: थंबनेल का नाम बहुत लंबा हो जाएगा।</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: the thumbnail could not be written to the temporary folder.</source>
        <translation>थंबनेल के बिना मरम्मत की गई: थंबनेल को अस्थायी फ़ोल्डर में नहीं लिखा जा सका।</translation>
    </message>
    <message>
        <source>Not repaired: the photo declares more than its file can hold.</source>
        <translation>मरम्मत नहीं हुई: फ़ोटो उससे अधिक घोषित करती है जितना उसकी फ़ाइल में समा सकता है।</translation>
    </message>
    <message>
        <source>Not repaired: the file was not found.</source>
        <translation>मरम्मत नहीं हुई: फ़ाइल नहीं मिली।</translation>
    </message>
    <message>
        <source>Not repaired: this is a folder, not a file.</source>
        <translation>मरम्मत नहीं हुई: यह एक फ़ोल्डर है, फ़ाइल नहीं।</translation>
    </message>
    <message>
        <source>Not repaired: this is not a regular file.</source>
        <translation>मरम्मत नहीं हुई: यह सामान्य फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>Not repaired: the file is empty.</source>
        <translation>मरम्मत नहीं हुई: फ़ाइल खाली है।</translation>
    </message>
    <message>
        <source>Not repaired: the file is larger than %1 GB.</source>
        <translation>मरम्मत नहीं हुई: फ़ाइल %1 GB से बड़ी है।</translation>
    </message>
    <message>
        <source>Not repaired: the file cannot be read.</source>
        <translation>मरम्मत नहीं हुई: फ़ाइल पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>Not repaired: the file holds no JPEG data.</source>
        <translation>मरम्मत नहीं हुई: फ़ाइल में कोई JPEG डेटा नहीं है।</translation>
    </message>
    <message>
        <source>Not repaired: no sound photo could be made of this file. A sample photo from the same camera may help.</source>
        <translation>मरम्मत नहीं हुई: इस फ़ाइल से कोई सही फ़ोटो नहीं बनाई जा सकी। उसी कैमरे की एक नमूना फ़ोटो मदद कर सकती है।</translation>
    </message>
    <message>
        <source>Not repaired: no sound photo could be made of this file with the sample.</source>
        <translation>मरम्मत नहीं हुई: नमूने के साथ भी इस फ़ाइल से कोई सही फ़ोटो नहीं बनाई जा सकी।</translation>
    </message>
    <message>
        <source>Not repaired: another program changed or removed the file while it was repaired.</source>
        <translation>मरम्मत नहीं हुई: मरम्मत के दौरान किसी अन्य प्रोग्राम ने फ़ाइल बदल दी या हटा दी।</translation>
    </message>
    <message>
        <source>Not repaired: the work folder in the temporary folder is no longer a folder of yours.</source>
        <translation>मरम्मत नहीं हुई: अस्थायी फ़ोल्डर में कार्य फ़ोल्डर अब आपका फ़ोल्डर नहीं है।</translation>
    </message>
    <message>
        <source>Not repaired: no grid of tiles of a known layout was found in this HEIC file. Only tiled HEIC photos are rebuilt.</source>
        <translation>मरम्मत नहीं हुई: इस HEIC फ़ाइल में किसी ज्ञात लेआउट की टाइलों का ग्रिड नहीं मिला। केवल टाइलों से बनी HEIC फ़ोटो ही दोबारा बनाई जाती हैं।</translation>
    </message>
    <message>
        <source>Not repaired: the photo&apos;s image data needs a Huffman table that the file does not hold, and the standard one does not fit. A sample photo from the same camera may help.</source>
        <translation>मरम्मत नहीं हुई: फ़ोटो के इमेज डेटा को एक ऐसी हफ़मैन तालिका चाहिए जो फ़ाइल में नहीं है, और मानक तालिका मेल नहीं खाती। उसी कैमरे की एक नमूना फ़ोटो मदद कर सकती है।</translation>
    </message>
    <message>
        <source>Not repaired: a Huffman table of the photo is damaged, and neither a known table nor the standard one reads its image data. A sample photo from the same camera may help.</source>
        <translation>मरम्मत नहीं हुई: फ़ोटो की एक हफ़मैन तालिका क्षतिग्रस्त है, और न कोई ज्ञात तालिका न मानक तालिका उसके इमेज डेटा को पढ़ पाती है। उसी कैमरे की एक नमूना फ़ोटो मदद कर सकती है।</translation>
    </message>
    <message>
        <source>Not repaired: the photo is too large to be checked here. Its check would take more memory than allowed.</source>
        <translation>मरम्मत नहीं हुई: फ़ोटो यहाँ जाँचने के लिए बहुत बड़ी है। उसकी जाँच में अनुमति से अधिक मेमोरी लगेगी।</translation>
    </message>
    <message>
        <source>Not repaired: this is not a kind of file the program repairs (JPEG, HEIC or HEIF, camera RAW or TIFF).</source>
        <translation>मरम्मत नहीं हुई: प्रोग्राम इस प्रकार की फ़ाइल की मरम्मत नहीं करता (JPEG, HEIC या HEIF, कैमरा RAW या TIFF)।</translation>
    </message>
    <message>
        <source>Not repaired: the photo&apos;s image data is damaged. No picture could be made of it.</source>
        <translation>मरम्मत नहीं हुई: फ़ोटो का इमेज डेटा क्षतिग्रस्त है। उससे कोई चित्र नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its photo. It was cut short.</source>
        <translation>मरम्मत नहीं हुई: फ़ाइल अपनी फ़ोटो से पहले ही समाप्त हो जाती है। इसे बीच में ही काट दिया गया था।</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its preview. It was cut short.</source>
        <translation>मरम्मत नहीं हुई: फ़ाइल अपने पूर्वावलोकन से पहले ही समाप्त हो जाती है। इसे बीच में ही काट दिया गया था।</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its image data. It was cut short.</source>
        <translation>मरम्मत नहीं हुई: फ़ाइल अपने इमेज डेटा से पहले ही समाप्त हो जाती है। इसे बीच में ही काट दिया गया था।</translation>
    </message>
    <message>
        <source>Not repaired: the photo needs more memory than the program could get.</source>
        <translation>मरम्मत नहीं हुई: फ़ोटो को उससे अधिक मेमोरी चाहिए जितनी प्रोग्राम को मिल सकी।</translation>
    </message>
    <message>
        <source>Not repaired: the size the photo&apos;s header states does not fit its image data. A sample photo from the same camera may help.</source>
        <translation>मरम्मत नहीं हुई: फ़ोटो के हेडर में बताया गया आकार उसके इमेज डेटा से मेल नहीं खाता। उसी कैमरे की एक नमूना फ़ोटो मदद कर सकती है।</translation>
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
        <translation>अपडेट की जाँच हो रही है...</translation>
    </message>
</context>
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>क्या आप वाकई बाहर निकलना चाहते हैं?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
</context>
<context>
    <name>CloseDlg</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>क्या आप वाकई बाहर निकलना चाहते हैं?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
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
        <translation>फ़ोल्डर का नाम : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Rename to : </source>
        <translation>नया नाम : </translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>अधिलेखित करें</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>डाउनलोड जारी है...</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>फ़ाइलें डाउनलोड हो रही हैं</translation>
    </message>
    <message>
        <source>Update successfully installed</source>
        <translation>अपडेट इंस्टॉल हो गया</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>FolderExist</name>
    <message>
        <source>Folder Exists</source>
        <translation>फ़ोल्डर पहले से मौजूद है</translation>
    </message>
</context>
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>No update available.</source>
        <translation>कोई अपडेट उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>अपडेट की जाँच नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>Corvane Lumivex</source>
        <translation>Corvane Lumivex</translation>
    </message>
    <message>
        <source>No update address is set.</source>
        <translation>कोई अपडेट पता सेट नहीं है।</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>no update address is set</source>
        <translation>कोई अपडेट पता सेट नहीं है</translation>
    </message>
    <message>
        <source>Unable to save the file </source>
        <translation>फ़ाइल सहेजी नहीं जा सकी </translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>बीता समय: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> सेकंड </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB कॉपी हुए) </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Corvane Lumivex already running.</source>
        <translation>Corvane Lumivex पहले से चल रहा है।</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used safely.</source>
        <translation>अस्थायी फ़ोल्डर %1 का सुरक्षित रूप से उपयोग नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Update failed 

 Update failed due to partial download.</source>
        <translation>अपडेट विफल 

 अधूरे डाउनलोड के कारण अपडेट विफल हुआ।</translation>
    </message>
    <message>
        <source>Update failed 

 %1</source>
        <translation>अपडेट विफल 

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
        <translation>एक नई प्रमुख रिलीज़ </translation>
    </message>
    <message>
        <source>A new minor update </source>
        <translation>एक नया छोटा अपडेट </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> उपलब्ध है। आगे बढ़ने के लिए &apos;अपडेट करें&apos; पर क्लिक करें।</translation>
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
        <translation>सभी चुनें</translation>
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
        <translation>थंबनेल दिखाएँ</translation>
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
        <translation>ब्राउज़ करें</translation>
    </message>
    <message>
        <source>Apply to all JPEG of same format.</source>
        <translation>एक ही फ़ॉर्मेट की सभी JPEG पर लागू करें।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>फ़ाइल जोड़ें</translation>
    </message>
    <message>
        <source>Images (*.JPEG *.JPG *.jpg *.jpeg )</source>
        <translation>छवियाँ (*.JPEG *.JPG *.jpg *.jpeg )</translation>
    </message>
    <message>
        <source>Images (*.HEIC *.HEIF *.heic *.heif)</source>
        <translation>छवियाँ (*.HEIC *.HEIF *.heic *.heif)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>संवाद</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>नमूना JPEG जोड़ें:</translation>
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
        <translation>सहेजना पूरा हुआ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-family:&apos;Segoe UI Light&apos;; font-size:10pt; font-weight:400;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;;&quot;&gt;to open containing folder.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-family:&apos;Segoe UI Light&apos;; font-size:10pt; font-weight:400;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;;&quot;&gt;और फ़ोल्डर खोलें।&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Image(s) saved successfully.</source>
        <translation>छवियाँ सफलतापूर्वक सहेजी गईं।</translation>
    </message>
    <message>
        <source>%1 image(s) saved, %2 not saved.</source>
        <translation>%1 छवियाँ सहेजी गईं, %2 नहीं सहेजी गईं।</translation>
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
        <translation>अपडेट करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>StopDialog</name>
    <message>
        <source>Stop Repair</source>
        <translation>मरम्मत रोकें</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>क्या आप मौजूदा प्रक्रिया रोकना चाहते हैं?</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. All the changes will be discarded.</source>
        <translation>इसके बाद प्रक्रिया फिर से शुरू नहीं की जा सकती। सभी बदलाव हटा दिए जाएँगे।</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
</context>
<context>
    <name>StopDlg</name>
    <message>
        <source>Stop Repair</source>
        <translation>मरम्मत रोकें</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>क्या आप मौजूदा प्रक्रिया रोकना चाहते हैं?</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. All the changes will be discarded.</source>
        <translation>इसके बाद प्रक्रिया फिर से शुरू नहीं की जा सकती। सभी बदलाव हटा दिए जाएँगे।</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>The update address is not a valid https address.</source>
        <translation>अपडेट पता मान्य https पता नहीं है।</translation>
    </message>
    <message>
        <source>The update server could not be reached or ended the transfer early.</source>
        <translation>अपडेट सर्वर तक नहीं पहुँचा जा सका या उसने स्थानांतरण बीच में रोक दिया।</translation>
    </message>
    <message>
        <source>The update server stopped responding.</source>
        <translation>अपडेट सर्वर ने जवाब देना बंद कर दिया।</translation>
    </message>
    <message>
        <source>The update server does not offer the update files.</source>
        <translation>अपडेट सर्वर पर अपडेट फ़ाइलें उपलब्ध नहीं हैं।</translation>
    </message>
    <message>
        <source>The update server sent more data than expected.</source>
        <translation>अपडेट सर्वर ने अपेक्षा से अधिक डेटा भेजा।</translation>
    </message>
    <message>
        <source>The download was canceled.</source>
        <translation>डाउनलोड रद्द कर दिया गया।</translation>
    </message>
    <message>
        <source>The download could not be saved.</source>
        <translation>डाउनलोड सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The update information is not signed.</source>
        <translation>अपडेट जानकारी पर हस्ताक्षर नहीं है।</translation>
    </message>
    <message>
        <source>The signature of the update information is not valid.</source>
        <translation>अपडेट जानकारी का हस्ताक्षर मान्य नहीं है।</translation>
    </message>
    <message>
        <source>The update information does not describe the installer.</source>
        <translation>अपडेट जानकारी में इंस्टॉलर का विवरण नहीं है।</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>अधूरे डाउनलोड के कारण अपडेट विफल हुआ।</translation>
    </message>
    <message>
        <source>The downloaded installer does not match its published checksum.</source>
        <translation>डाउनलोड किया गया इंस्टॉलर प्रकाशित चेकसम से मेल नहीं खाता।</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>इंस्टॉलर शुरू नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>The update server took too long to send the update files.</source>
        <translation>अपडेट सर्वर ने अपडेट फ़ाइलें भेजने में बहुत अधिक समय लिया।</translation>
    </message>
    <message>
        <source>The published installer is smaller than the minimum update size set for this installation.</source>
        <translation>प्रकाशित इंस्टॉलर इस इंस्टॉलेशन के लिए निर्धारित न्यूनतम अपडेट आकार से छोटा है।</translation>
    </message>
    <message>
        <source>The update server no longer offers a version newer than the installed one.</source>
        <translation>अपडेट सर्वर अब इंस्टॉल किए गए संस्करण से नया कोई संस्करण उपलब्ध नहीं कराता।</translation>
    </message>
    <message>
        <source>The version on the update server changed after it was offered. Please check for updates again.</source>
        <translation>पेश किए जाने के बाद अपडेट सर्वर पर संस्करण बदल गया। कृपया फिर से अपडेट की जाँच करें।</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>कोई नेटवर्क कनेक्शन उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The update server sent the update files compressed, which the program does not accept.</source>
        <translation>अपडेट सर्वर ने अपडेट फ़ाइलें संपीड़ित रूप में भेजीं, जिन्हें प्रोग्राम स्वीकार नहीं करता।</translation>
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
        <translation>मरम्मत पूरी</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
</TS>
