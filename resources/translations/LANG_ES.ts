<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt;&quot;&gt;Versión&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;Versión&lt;/span&gt;&lt;span style=&quot; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt;&quot;&gt;Información del sistema&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt; color:#000000;&quot;&gt;Información del producto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt;&quot;&gt;SO&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View User License</source>
        <translation>Ver licencia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>User License</source>
        <translation>Licencia de usuario</translation>
    </message>
    <message>
        <source>No program is set up to open the user license:
%1</source>
        <translation>Ningún programa puede abrir la licencia:
%1</translation>
    </message>
    <message>
        <source>The user license cannot be found:
%1</source>
        <translation>No se encuentra la licencia:
%1</translation>
    </message>
    <message>
        <source>Copyright © Corvane Vestrane. All rights reserved.</source>
        <translation>Copyright © Corvane Vestrane. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>AdvancedRepair</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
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
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Corvane Lumivex </source>
        <translation>Corvane Lumivex </translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>Añadir un JPEG de muestra:</translation>
    </message>
    <message>
        <source>Add a sample HEIC :</source>
        <translation>Añadir un HEIC de muestra:</translation>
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
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Omitir todo</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>Renombrar todo</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Rename to :</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>Sobrescribir todo</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>El archivo ya existe</translation>
    </message>
</context>
<context>
    <name>BackApplicationDlg</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Esta acción borrará los resultados de la reparación.
¿Desea volver a la pantalla anterior?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Esta acción borrará los resultados de la reparación.
¿Desea volver a la pantalla anterior?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>Guardar archivos reparados</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Más herramientas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>File name already added to list.</source>
        <translation>El archivo ya está en la lista.</translation>
    </message>
    <message>
        <source>Already added files</source>
        <translation>Archivos ya añadidos</translation>
    </message>
    <message>
        <source>Select Images</source>
        <translation>Seleccionar imágenes</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Nombre</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> Ruta</translation>
    </message>
    <message>
        <source> Size (KB)</source>
        <translation> Tamaño (KB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Fecha de modificación</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Fecha de creación</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> Tipo</translation>
    </message>
    <message>
        <source> Resolution</source>
        <translation> Resolución</translation>
    </message>
    <message>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>Haga clic en &apos;Guardar archivos reparados&apos; para guardar todas las fotos reparadas. Haga clic en un archivo para verlo. </translation>
    </message>
    <message>
        <source>Repair process completed.</source>
        <translation>Reparación completada.</translation>
    </message>
    <message>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>Reparación completada.

Las miniaturas disponibles aparecen como &apos;nombrearchivo_Tx&apos;.
Las miniaturas son imágenes reducidas de JPEG grandes.</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Reparación avanzada</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>Esto puede tardar un poco, según el número de fotos y su tamaño. Espere mientras se completa el proceso.</translation>
    </message>
    <message>
        <source>Repairing selected photos</source>
        <translation>Reparando las fotos seleccionadas</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Invalid Folder</source>
        <translation>Carpeta no válida</translation>
    </message>
    <message>
        <source>The repaired files cannot be saved into the program&apos;s own work folder. Please choose another folder.</source>
        <translation>Los archivos reparados no se pueden guardar en la carpeta de trabajo del programa. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Saving Failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>The folder could not be created:
%1</source>
        <translation>No se pudo crear la carpeta:
%1</translation>
    </message>
    <message>
        <source>No image could be saved.
%1 file(s) could not be copied.</source>
        <translation>No se pudo guardar ninguna imagen.
No se pudieron copiar %1 archivo(s).</translation>
    </message>
    <message>
        <source>Repairing file </source>
        <translation>Reparando archivo </translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Reparado</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>Extraído</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Portugués (Brasil)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>Reparación avanzada

Use esta opción para reparar JPEG gravemente dañados. 
Haga clic en Siguiente para añadir un &apos;JPEG de muestra&apos; del mismo formato,
tomado con el mismo dispositivo. La muestra y los JPEG dañados no cambian durante la reparación.</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</source>
        <translation>Reparación avanzada

Use esta opción para reparar una imagen HEIC gravemente dañada. 
Haga clic en Siguiente para añadir una &apos; imagen HEIC de muestra</translation>
    </message>
    <message>
        <source> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation> del mismo formato. La muestra y el HEIC dañado no cambian durante la reparación.</translation>
    </message>
    <message>
        <source>Quorvel is not installed beside this program:
%1</source>
        <translation>Quorvel no está instalado junto a este programa:
%1</translation>
    </message>
    <message>
        <source>Quorvel could not be started:
%1</source>
        <translation>No se pudo iniciar Quorvel:
%1</translation>
    </message>
    <message>
        <source>%1
is a link, or a file or folder of another user. Nothing was saved there.
Please choose another folder.</source>
        <translation>%1
es un vínculo, o un archivo o carpeta de otro usuario. No se guardó nada allí.
Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>A link, or a file or folder of another user, stands in these places. Nothing was written there:
%1</source>
        <translation>En estas ubicaciones hay un vínculo, o un archivo o carpeta de otro usuario. No se escribió nada allí:
%1</translation>
    </message>
    <message>
        <source>Not repaired: there is not enough free space in the temporary folder.</source>
        <translation>No reparado: no hay suficiente espacio libre en la carpeta temporal.</translation>
    </message>
    <message>
        <source>Not repaired: the name of a repaired file would be too long.</source>
        <translation>No reparado: el nombre de un archivo reparado sería demasiado largo.</translation>
    </message>
    <message>
        <source>Not repaired: a repaired file could not be written to the temporary folder.</source>
        <translation>No reparado: no se pudo escribir un archivo reparado en la carpeta temporal.</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: there is not enough free space in the temporary folder.</source>
        <translation>Reparado sin miniatura: no hay suficiente espacio libre en la carpeta temporal.</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: the thumbnail&apos;s name would be too long.</source>
        <translation>Reparado sin miniatura: el nombre de la miniatura sería demasiado largo.</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: the thumbnail could not be written to the temporary folder.</source>
        <translation>Reparado sin miniatura: no se pudo escribir la miniatura en la carpeta temporal.</translation>
    </message>
    <message>
        <source>Not repaired: the photo declares more than its file can hold.</source>
        <translation>No reparado: la foto declara más de lo que su archivo puede contener.</translation>
    </message>
    <message>
        <source>Not repaired: the file was not found.</source>
        <translation>No reparado: no se encontró el archivo.</translation>
    </message>
    <message>
        <source>Not repaired: this is a folder, not a file.</source>
        <translation>No reparado: es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>Not repaired: this is not a regular file.</source>
        <translation>No reparado: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Not repaired: the file is empty.</source>
        <translation>No reparado: el archivo está vacío.</translation>
    </message>
    <message>
        <source>Not repaired: the file is larger than %1 GB.</source>
        <translation>No reparado: el archivo supera %1 GB.</translation>
    </message>
    <message>
        <source>Not repaired: the file cannot be read.</source>
        <translation>No reparado: no se puede leer el archivo.</translation>
    </message>
    <message>
        <source>Not repaired: the file holds no JPEG data.</source>
        <translation>No reparado: el archivo no contiene datos JPEG.</translation>
    </message>
    <message>
        <source>Not repaired: no sound photo could be made of this file. A sample photo from the same camera may help.</source>
        <translation>No reparado: no se pudo obtener una foto sana de este archivo. Una foto de muestra de la misma cámara puede ayudar.</translation>
    </message>
    <message>
        <source>Not repaired: no sound photo could be made of this file with the sample.</source>
        <translation>No reparado: no se pudo obtener una foto sana de este archivo con la muestra.</translation>
    </message>
    <message>
        <source>Not repaired: another program changed or removed the file while it was repaired.</source>
        <translation>No reparado: otro programa modificó o eliminó el archivo mientras se reparaba.</translation>
    </message>
    <message>
        <source>Not repaired: the work folder in the temporary folder is no longer a folder of yours.</source>
        <translation>No reparado: la carpeta de trabajo de la carpeta temporal ya no le pertenece.</translation>
    </message>
    <message>
        <source>Not repaired: no grid of tiles of a known layout was found in this HEIC file. Only tiled HEIC photos are rebuilt.</source>
        <translation>No reparado: no se encontró en este archivo HEIC ninguna cuadrícula de mosaicos con una disposición conocida. Solo se reconstruyen las fotos HEIC en mosaicos.</translation>
    </message>
    <message>
        <source>Not repaired: the photo&apos;s image data needs a Huffman table that the file does not hold, and the standard one does not fit. A sample photo from the same camera may help.</source>
        <translation>No reparado: los datos de imagen de la foto necesitan una tabla de Huffman que el archivo no contiene, y la tabla estándar no sirve. Una foto de muestra de la misma cámara puede ayudar.</translation>
    </message>
    <message>
        <source>Not repaired: a Huffman table of the photo is damaged, and neither a known table nor the standard one reads its image data. A sample photo from the same camera may help.</source>
        <translation>No reparado: una tabla de Huffman de la foto está dañada, y ni una tabla conocida ni la tabla estándar leen sus datos de imagen. Una foto de muestra de la misma cámara puede ayudar.</translation>
    </message>
    <message>
        <source>Not repaired: the photo is too large to be checked here. Its check would take more memory than allowed.</source>
        <translation>No reparado: la foto es demasiado grande para comprobarla aquí. Su comprobación necesitaría más memoria de la permitida.</translation>
    </message>
    <message>
        <source>Not repaired: this is not a kind of file the program repairs (JPEG, HEIC or HEIF, camera RAW or TIFF).</source>
        <translation>No reparado: el programa no repara este tipo de archivo (JPEG, HEIC o HEIF, RAW de cámara o TIFF).</translation>
    </message>
    <message>
        <source>Not repaired: the photo&apos;s image data is damaged. No picture could be made of it.</source>
        <translation>No reparado: los datos de imagen de la foto están dañados. No se pudo obtener ninguna imagen de ellos.</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its photo. It was cut short.</source>
        <translation>No reparado: el archivo termina antes de su foto. Se truncó.</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its preview. It was cut short.</source>
        <translation>No reparado: el archivo termina antes de su vista previa. Se truncó.</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its image data. It was cut short.</source>
        <translation>No reparado: el archivo termina antes de sus datos de imagen. Se truncó.</translation>
    </message>
    <message>
        <source>Not repaired: the photo needs more memory than the program could get.</source>
        <translation>No reparado: la foto necesita más memoria de la que el programa pudo obtener.</translation>
    </message>
    <message>
        <source>Not repaired: the size the photo&apos;s header states does not fit its image data. A sample photo from the same camera may help.</source>
        <translation>No reparado: el tamaño que indica la cabecera de la foto no corresponde a sus datos de imagen. Una foto de muestra de la misma cámara puede ayudar.</translation>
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
        <translation>Buscando actualizaciones...</translation>
    </message>
</context>
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Nombre de carpeta: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rename to : </source>
        <translation>Nuevo nombre: </translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Descarga en curso...</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Descargando archivos</translation>
    </message>
    <message>
        <source>Update successfully installed</source>
        <translation>Actualización instalada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FolderExist</name>
    <message>
        <source>Folder Exists</source>
        <translation>La carpeta ya existe</translation>
    </message>
</context>
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>No update available.</source>
        <translation>No hay actualizaciones disponibles.</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>No se pudo buscar actualizaciones.</translation>
    </message>
    <message>
        <source>Corvane Lumivex</source>
        <translation>Corvane Lumivex</translation>
    </message>
    <message>
        <source>No update address is set.</source>
        <translation>No hay ninguna dirección de actualización establecida.</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>no update address is set</source>
        <translation>no hay ninguna dirección de actualización</translation>
    </message>
    <message>
        <source>Unable to save the file </source>
        <translation>No se puede guardar el archivo </translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Tiempo transcurrido: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB copiados) </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Corvane Lumivex already running.</source>
        <translation>Corvane Lumivex ya se está ejecutando.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used safely.</source>
        <translation>La carpeta temporal %1 no se puede usar de forma segura.</translation>
    </message>
    <message>
        <source>Update failed 

 Update failed due to partial download.</source>
        <translation>Error en la actualización 

 La actualización falló porque la descarga está incompleta.</translation>
    </message>
    <message>
        <source>Update failed 

 %1</source>
        <translation>Error en la actualización 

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
        <translation>Una nueva versión principal </translation>
    </message>
    <message>
        <source>A new minor update </source>
        <translation>Una nueva actualización menor </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> está disponible. Haga clic en &apos;Actualizar&apos; para continuar.</translation>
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
        <translation>Seleccionar todo</translation>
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
        <translation>Mostrar miniatura</translation>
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
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Apply to all JPEG of same format.</source>
        <translation>Aplicar a todos los JPEG del mismo formato.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Agregar archivo</translation>
    </message>
    <message>
        <source>Images (*.JPEG *.JPG *.jpg *.jpeg )</source>
        <translation>Imágenes (*.JPEG *.JPG *.jpg *.jpeg )</translation>
    </message>
    <message>
        <source>Images (*.HEIC *.HEIF *.heic *.heif)</source>
        <translation>Imágenes (*.HEIC *.HEIF *.heic *.heif)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>Añadir un JPEG de muestra:</translation>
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
        <translation>Guardado completado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Haga clic aquí</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-family:&apos;Segoe UI Light&apos;; font-size:10pt; font-weight:400;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;;&quot;&gt;to open containing folder.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-family:&apos;Segoe UI Light&apos;; font-size:10pt; font-weight:400;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;;&quot;&gt;para abrir la carpeta.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Image(s) saved successfully.</source>
        <translation>Imágenes guardadas.</translation>
    </message>
    <message>
        <source>%1 image(s) saved, %2 not saved.</source>
        <translation>%1 imagen(es) guardada(s), %2 sin guardar.</translation>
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
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>StopDialog</name>
    <message>
        <source>Stop Repair</source>
        <translation>Detener reparación</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>¿Desea detener el proceso actual?</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. All the changes will be discarded.</source>
        <translation>No podrá reanudar el proceso. Se descartarán todos los cambios.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Detener reparación</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>¿Desea detener el proceso actual?</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. All the changes will be discarded.</source>
        <translation>No podrá reanudar el proceso. Se descartarán todos los cambios.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>La dirección de actualización no es una dirección https válida.</translation>
    </message>
    <message>
        <source>The update server could not be reached or ended the transfer early.</source>
        <translation>No se pudo acceder al servidor de actualizaciones o interrumpió la transferencia.</translation>
    </message>
    <message>
        <source>The update server stopped responding.</source>
        <translation>El servidor de actualizaciones dejó de responder.</translation>
    </message>
    <message>
        <source>The update server does not offer the update files.</source>
        <translation>El servidor de actualizaciones no ofrece los archivos de actualización.</translation>
    </message>
    <message>
        <source>The update server sent more data than expected.</source>
        <translation>El servidor de actualizaciones envió más datos de lo esperado.</translation>
    </message>
    <message>
        <source>The download was canceled.</source>
        <translation>Se canceló la descarga.</translation>
    </message>
    <message>
        <source>The download could not be saved.</source>
        <translation>No se pudo guardar la descarga.</translation>
    </message>
    <message>
        <source>The update information is not signed.</source>
        <translation>La información de actualización no está firmada.</translation>
    </message>
    <message>
        <source>The signature of the update information is not valid.</source>
        <translation>La firma de la información de actualización no es válida.</translation>
    </message>
    <message>
        <source>The update information does not describe the installer.</source>
        <translation>La información de actualización no describe el instalador.</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>La actualización falló porque la descarga está incompleta.</translation>
    </message>
    <message>
        <source>The downloaded installer does not match its published checksum.</source>
        <translation>El instalador descargado no coincide con su suma de comprobación publicada.</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>No se pudo iniciar el instalador.</translation>
    </message>
    <message>
        <source>The update server took too long to send the update files.</source>
        <translation>El servidor de actualizaciones tardó demasiado en enviar los archivos de actualización.</translation>
    </message>
    <message>
        <source>The published installer is smaller than the minimum update size set for this installation.</source>
        <translation>El instalador publicado es más pequeño que el tamaño mínimo de actualización establecido para esta instalación.</translation>
    </message>
    <message>
        <source>The update server no longer offers a version newer than the installed one.</source>
        <translation>El servidor de actualizaciones ya no ofrece una versión más reciente que la instalada.</translation>
    </message>
    <message>
        <source>The version on the update server changed after it was offered. Please check for updates again.</source>
        <translation>La versión del servidor de actualizaciones cambió después de ofrecerse. Vuelva a buscar actualizaciones.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>No hay ninguna conexión de red disponible.</translation>
    </message>
    <message>
        <source>The update server sent the update files compressed, which the program does not accept.</source>
        <translation>El servidor de actualizaciones envió los archivos de actualización comprimidos, lo que el programa no acepta.</translation>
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
        <translation>Reparación completada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
