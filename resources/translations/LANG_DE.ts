<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt;&quot;&gt;Systeminformationen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt; color:#000000;&quot;&gt;Produktinformationen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt;&quot;&gt;BS&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View User License</source>
        <translation>Lizenzvertrag anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Info</translation>
    </message>
    <message>
        <source>User License</source>
        <translation>Lizenzvertrag</translation>
    </message>
    <message>
        <source>No program is set up to open the user license:
%1</source>
        <translation>Kein Programm kann den Lizenzvertrag öffnen:
%1</translation>
    </message>
    <message>
        <source>The user license cannot be found:
%1</source>
        <translation>Der Lizenzvertrag wurde nicht gefunden:
%1</translation>
    </message>
    <message>
        <source>Copyright © Corvane Vestrane. All rights reserved.</source>
        <translation>Copyright © Corvane Vestrane. Alle Rechte vorbehalten.</translation>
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
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Corvane Lumivex </source>
        <translation>Corvane Lumivex </translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>Beispiel-JPEG hinzufügen:</translation>
    </message>
    <message>
        <source>Add a sample HEIC :</source>
        <translation>Beispiel-HEIC hinzufügen:</translation>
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
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>Alle als Kopie</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Rename to :</source>
        <translation>Umbenennen in:</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>Alle überschreiben</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
</context>
<context>
    <name>BackApplicationDlg</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Die Reparaturergebnisse werden gelöscht.
Zurück zum vorherigen Bildschirm?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>BackDlg</name>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Die Reparaturergebnisse werden gelöscht.
Zurück zum vorherigen Bildschirm?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>Reparierte Dateien speichern</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Weitere Tools</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>File name already added to list.</source>
        <translation>Die Datei ist bereits in der Liste.</translation>
    </message>
    <message>
        <source>Already added files</source>
        <translation>Bereits hinzugefügt</translation>
    </message>
    <message>
        <source>Select Images</source>
        <translation>Bilder auswählen</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Dateiname</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> Pfad</translation>
    </message>
    <message>
        <source> Size (KB)</source>
        <translation> Größe (KB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Änderungsdatum</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Erstellungsdatum</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> Typ</translation>
    </message>
    <message>
        <source> Resolution</source>
        <translation> Auflösung</translation>
    </message>
    <message>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>Klicken Sie auf „Reparierte Dateien speichern“, um alle reparierten Fotos zu speichern. Klicken Sie auf eine Datei für die Vorschau. </translation>
    </message>
    <message>
        <source>Repair process completed.</source>
        <translation>Reparatur abgeschlossen.</translation>
    </message>
    <message>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>Reparatur abgeschlossen.

Vorhandene Miniaturbilder werden als &apos;Dateiname_Tx&apos; aufgeführt.
Miniaturbilder sind kleine Bilder großer JPEG-Dateien.</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Erweiterte Reparatur</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>Dies kann je nach Anzahl und Größe der Fotos eine Weile dauern. Bitte warten Sie, bis der Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Repairing selected photos</source>
        <translation>Ausgewählte Fotos werden repariert</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Invalid Folder</source>
        <translation>Ungültiger Ordner</translation>
    </message>
    <message>
        <source>The repaired files cannot be saved into the program&apos;s own work folder. Please choose another folder.</source>
        <translation>Die reparierten Dateien können nicht im Arbeitsordner des Programms gespeichert werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Saving Failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>The folder could not be created:
%1</source>
        <translation>Der Ordner konnte nicht erstellt werden:
%1</translation>
    </message>
    <message>
        <source>No image could be saved.
%1 file(s) could not be copied.</source>
        <translation>Es konnte kein Bild gespeichert werden.
%1 Datei(en) konnten nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Repairing file </source>
        <translation>Reparatur von Datei </translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniaturbild</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Repariert</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>Extrahiert</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Portugiesisch (Brasilien)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>Erweiterte Reparatur

Mit dieser Option reparieren Sie stark beschädigte JPEG-Dateien. 
Klicken Sie auf Weiter, um ein &apos;Beispiel-JPEG&apos; desselben Formats hinzuzufügen,
das mit demselben Gerät aufgenommen wurde. Das Beispiel und die beschädigten JPEGs bleiben bei der Reparatur unverändert.</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</source>
        <translation>Erweiterte Reparatur

Mit dieser Option reparieren Sie stark beschädigte HEIC-Bilder. 
Klicken Sie auf Weiter, um ein &apos; Beispiel-HEIC-Bild</translation>
    </message>
    <message>
        <source> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation> desselben Formats hinzuzufügen. Das Beispiel und das beschädigte HEIC bleiben bei der Reparatur unverändert.</translation>
    </message>
    <message>
        <source>Quorvel is not installed beside this program:
%1</source>
        <translation>Quorvel ist nicht neben diesem Programm installiert:
%1</translation>
    </message>
    <message>
        <source>Quorvel could not be started:
%1</source>
        <translation>Quorvel konnte nicht gestartet werden:
%1</translation>
    </message>
    <message>
        <source>%1
is a link, or a file or folder of another user. Nothing was saved there.
Please choose another folder.</source>
        <translation>%1
ist eine Verknüpfung oder eine Datei bzw. ein Ordner eines anderen Benutzers. Dort wurde nichts gespeichert.
Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>A link, or a file or folder of another user, stands in these places. Nothing was written there:
%1</source>
        <translation>An diesen Stellen befindet sich eine Verknüpfung oder eine Datei bzw. ein Ordner eines anderen Benutzers. Dort wurde nichts geschrieben:
%1</translation>
    </message>
    <message>
        <source>Not repaired: there is not enough free space in the temporary folder.</source>
        <translation>Nicht repariert: Im temporären Ordner ist nicht genügend freier Speicherplatz vorhanden.</translation>
    </message>
    <message>
        <source>Not repaired: the name of a repaired file would be too long.</source>
        <translation>Nicht repariert: Der Name einer reparierten Datei wäre zu lang.</translation>
    </message>
    <message>
        <source>Not repaired: a repaired file could not be written to the temporary folder.</source>
        <translation>Nicht repariert: Eine reparierte Datei konnte nicht in den temporären Ordner geschrieben werden.</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: there is not enough free space in the temporary folder.</source>
        <translation>Ohne Miniaturbild repariert: Im temporären Ordner ist nicht genügend freier Speicherplatz vorhanden.</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: the thumbnail&apos;s name would be too long.</source>
        <translation>Ohne Miniaturbild repariert: Der Name des Miniaturbilds wäre zu lang.</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: the thumbnail could not be written to the temporary folder.</source>
        <translation>Ohne Miniaturbild repariert: Das Miniaturbild konnte nicht in den temporären Ordner geschrieben werden.</translation>
    </message>
    <message>
        <source>Not repaired: the photo declares more than its file can hold.</source>
        <translation>Nicht repariert: Das Foto gibt mehr an, als seine Datei enthalten kann.</translation>
    </message>
    <message>
        <source>Not repaired: the file was not found.</source>
        <translation>Nicht repariert: Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Not repaired: this is a folder, not a file.</source>
        <translation>Nicht repariert: Dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Not repaired: this is not a regular file.</source>
        <translation>Nicht repariert: Dies ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Not repaired: the file is empty.</source>
        <translation>Nicht repariert: Die Datei ist leer.</translation>
    </message>
    <message>
        <source>Not repaired: the file is larger than %1 GB.</source>
        <translation>Nicht repariert: Die Datei ist größer als %1 GB.</translation>
    </message>
    <message>
        <source>Not repaired: the file cannot be read.</source>
        <translation>Nicht repariert: Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Not repaired: the file holds no JPEG data.</source>
        <translation>Nicht repariert: Die Datei enthält keine JPEG-Daten.</translation>
    </message>
    <message>
        <source>Not repaired: no sound photo could be made of this file. A sample photo from the same camera may help.</source>
        <translation>Nicht repariert: Aus dieser Datei konnte kein einwandfreies Foto erstellt werden. Ein Beispielfoto derselben Kamera kann helfen.</translation>
    </message>
    <message>
        <source>Not repaired: no sound photo could be made of this file with the sample.</source>
        <translation>Nicht repariert: Auch mit dem Beispiel konnte aus dieser Datei kein einwandfreies Foto erstellt werden.</translation>
    </message>
    <message>
        <source>Not repaired: another program changed or removed the file while it was repaired.</source>
        <translation>Nicht repariert: Ein anderes Programm hat die Datei während der Reparatur geändert oder entfernt.</translation>
    </message>
    <message>
        <source>Not repaired: the work folder in the temporary folder is no longer a folder of yours.</source>
        <translation>Nicht repariert: Der Arbeitsordner im temporären Ordner gehört nicht mehr Ihnen.</translation>
    </message>
    <message>
        <source>Not repaired: no grid of tiles of a known layout was found in this HEIC file. Only tiled HEIC photos are rebuilt.</source>
        <translation>Nicht repariert: In dieser HEIC-Datei wurde kein Kachelraster mit bekanntem Aufbau gefunden. Nur gekachelte HEIC-Fotos werden wiederhergestellt.</translation>
    </message>
    <message>
        <source>Not repaired: the photo&apos;s image data needs a Huffman table that the file does not hold, and the standard one does not fit. A sample photo from the same camera may help.</source>
        <translation>Nicht repariert: Die Bilddaten des Fotos benötigen eine Huffman-Tabelle, die in der Datei fehlt, und die Standardtabelle passt nicht. Ein Beispielfoto derselben Kamera kann helfen.</translation>
    </message>
    <message>
        <source>Not repaired: a Huffman table of the photo is damaged, and neither a known table nor the standard one reads its image data. A sample photo from the same camera may help.</source>
        <translation>Nicht repariert: Eine Huffman-Tabelle des Fotos ist beschädigt, und weder eine bekannte Tabelle noch die Standardtabelle liest seine Bilddaten. Ein Beispielfoto derselben Kamera kann helfen.</translation>
    </message>
    <message>
        <source>Not repaired: the photo is too large to be checked here. Its check would take more memory than allowed.</source>
        <translation>Nicht repariert: Das Foto ist zu groß, um hier geprüft zu werden. Seine Prüfung würde mehr Arbeitsspeicher benötigen als erlaubt.</translation>
    </message>
    <message>
        <source>Not repaired: this is not a kind of file the program repairs (JPEG, HEIC or HEIF, camera RAW or TIFF).</source>
        <translation>Nicht repariert: Dateien dieser Art repariert das Programm nicht (JPEG, HEIC oder HEIF, Kamera-RAW oder TIFF).</translation>
    </message>
    <message>
        <source>Not repaired: the photo&apos;s image data is damaged. No picture could be made of it.</source>
        <translation>Nicht repariert: Die Bilddaten des Fotos sind beschädigt. Es konnte kein Bild daraus erstellt werden.</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its photo. It was cut short.</source>
        <translation>Nicht repariert: Die Datei endet vor ihrem Foto. Sie wurde abgeschnitten.</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its preview. It was cut short.</source>
        <translation>Nicht repariert: Die Datei endet vor ihrem Vorschaubild. Sie wurde abgeschnitten.</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its image data. It was cut short.</source>
        <translation>Nicht repariert: Die Datei endet vor ihren Bilddaten. Sie wurde abgeschnitten.</translation>
    </message>
    <message>
        <source>Not repaired: the photo needs more memory than the program could get.</source>
        <translation>Nicht repariert: Das Foto benötigt mehr Arbeitsspeicher, als das Programm bekommen konnte.</translation>
    </message>
    <message>
        <source>Not repaired: the size the photo&apos;s header states does not fit its image data. A sample photo from the same camera may help.</source>
        <translation>Nicht repariert: Die Größe, die der Kopf des Fotos angibt, passt nicht zu seinen Bilddaten. Ein Beispielfoto derselben Kamera kann helfen.</translation>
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
        <translation>Suche nach Updates ...</translation>
    </message>
</context>
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CloseDlg</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Ordnername: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rename to : </source>
        <translation>Umbenennen in: </translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Download läuft...</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Dateien werden heruntergeladen</translation>
    </message>
    <message>
        <source>Update successfully installed</source>
        <translation>Update erfolgreich installiert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FolderExist</name>
    <message>
        <source>Folder Exists</source>
        <translation>Ordner existiert bereits</translation>
    </message>
</context>
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>No update available.</source>
        <translation>Kein Update verfügbar.</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Es konnte nicht nach Updates gesucht werden.</translation>
    </message>
    <message>
        <source>Corvane Lumivex</source>
        <translation>Corvane Lumivex</translation>
    </message>
    <message>
        <source>No update address is set.</source>
        <translation>Es ist keine Update-Adresse festgelegt.</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>no update address is set</source>
        <translation>keine Update-Adresse festgelegt</translation>
    </message>
    <message>
        <source>Unable to save the file </source>
        <translation>Speichern nicht möglich: </translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Vergangene Zeit: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB kopiert) </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Corvane Lumivex already running.</source>
        <translation>Corvane Lumivex läuft bereits.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used safely.</source>
        <translation>Der temporäre Ordner %1 kann nicht sicher verwendet werden.</translation>
    </message>
    <message>
        <source>Update failed 

 Update failed due to partial download.</source>
        <translation>Update fehlgeschlagen 

 Das Update ist wegen eines unvollständigen Downloads fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Update failed 

 %1</source>
        <translation>Update fehlgeschlagen 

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
        <translation>Eine neue Hauptversion </translation>
    </message>
    <message>
        <source>A new minor update </source>
        <translation>Ein neues kleines Update </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> ist verfügbar. Klicken Sie auf „Aktualisieren“, um fortzufahren.</translation>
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
        <translation>Alle auswählen</translation>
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
        <translation>Miniaturbild anzeigen</translation>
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
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Apply to all JPEG of same format.</source>
        <translation>Auf alle JPEG-Dateien desselben Formats anwenden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Images (*.JPEG *.JPG *.jpg *.jpeg )</source>
        <translation>Bilder (*.JPEG *.JPG *.jpg *.jpeg )</translation>
    </message>
    <message>
        <source>Images (*.HEIC *.HEIF *.heic *.heif)</source>
        <translation>Bilder (*.HEIC *.HEIF *.heic *.heif)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>Beispiel-JPEG hinzufügen:</translation>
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
        <translation>Speichern abgeschlossen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Hier klicken</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-family:&apos;Segoe UI Light&apos;; font-size:10pt; font-weight:400;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;;&quot;&gt;to open containing folder.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-family:&apos;Segoe UI Light&apos;; font-size:10pt; font-weight:400;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;;&quot;&gt;, um den Ordner zu öffnen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Image(s) saved successfully.</source>
        <translation>Bild(er) erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>%1 image(s) saved, %2 not saved.</source>
        <translation>%1 Bild(er) gespeichert, %2 nicht gespeichert.</translation>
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
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StopDialog</name>
    <message>
        <source>Stop Repair</source>
        <translation>Reparatur stoppen</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Möchten Sie den laufenden Vorgang stoppen?</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. All the changes will be discarded.</source>
        <translation>Der Vorgang kann danach nicht fortgesetzt werden. Alle Änderungen werden verworfen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>StopDlg</name>
    <message>
        <source>Stop Repair</source>
        <translation>Reparatur stoppen</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Möchten Sie den laufenden Vorgang stoppen?</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. All the changes will be discarded.</source>
        <translation>Der Vorgang kann danach nicht fortgesetzt werden. Alle Änderungen werden verworfen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>The update address is not a valid https address.</source>
        <translation>Die Update-Adresse ist keine gültige https-Adresse.</translation>
    </message>
    <message>
        <source>The update server could not be reached or ended the transfer early.</source>
        <translation>Der Update-Server war nicht erreichbar oder hat die Übertragung vorzeitig beendet.</translation>
    </message>
    <message>
        <source>The update server stopped responding.</source>
        <translation>Der Update-Server antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The update server does not offer the update files.</source>
        <translation>Der Update-Server bietet die Update-Dateien nicht an.</translation>
    </message>
    <message>
        <source>The update server sent more data than expected.</source>
        <translation>Der Update-Server hat mehr Daten gesendet als erwartet.</translation>
    </message>
    <message>
        <source>The download was canceled.</source>
        <translation>Der Download wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The download could not be saved.</source>
        <translation>Der Download konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The update information is not signed.</source>
        <translation>Die Update-Informationen sind nicht signiert.</translation>
    </message>
    <message>
        <source>The signature of the update information is not valid.</source>
        <translation>Die Signatur der Update-Informationen ist ungültig.</translation>
    </message>
    <message>
        <source>The update information does not describe the installer.</source>
        <translation>Die Update-Informationen beschreiben das Installationsprogramm nicht.</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>Das Update ist wegen eines unvollständigen Downloads fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The downloaded installer does not match its published checksum.</source>
        <translation>Das heruntergeladene Installationsprogramm stimmt nicht mit seiner veröffentlichten Prüfsumme überein.</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>Das Installationsprogramm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The update server took too long to send the update files.</source>
        <translation>Der Update-Server hat zu lange gebraucht, um die Update-Dateien zu senden.</translation>
    </message>
    <message>
        <source>The published installer is smaller than the minimum update size set for this installation.</source>
        <translation>Das veröffentlichte Installationsprogramm ist kleiner als die für diese Installation festgelegte Mindestgröße eines Updates.</translation>
    </message>
    <message>
        <source>The update server no longer offers a version newer than the installed one.</source>
        <translation>Der Update-Server bietet keine neuere Version als die installierte mehr an.</translation>
    </message>
    <message>
        <source>The version on the update server changed after it was offered. Please check for updates again.</source>
        <translation>Die Version auf dem Update-Server hat sich geändert, nachdem sie angeboten wurde. Bitte suchen Sie erneut nach Updates.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>Es ist keine Netzwerkverbindung verfügbar.</translation>
    </message>
    <message>
        <source>The update server sent the update files compressed, which the program does not accept.</source>
        <translation>Der Update-Server hat die Update-Dateien komprimiert gesendet; das nimmt das Programm nicht an.</translation>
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
        <translation>Reparatur abgeschlossen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
