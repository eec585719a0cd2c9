<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt;&quot;&gt;バージョン&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;バージョン&lt;/span&gt;&lt;span style=&quot; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt;&quot;&gt;システム情報&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt; color:#000000;&quot;&gt;製品情報&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt;&quot;&gt;OS&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View User License</source>
        <translation>使用許諾を表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>User License</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>No program is set up to open the user license:
%1</source>
        <translation>使用許諾を開くプログラムがありません:
%1</translation>
    </message>
    <message>
        <source>The user license cannot be found:
%1</source>
        <translation>使用許諾が見つかりません:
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
        <translation>ダイアログ</translation>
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
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Corvane Lumivex </source>
        <translation>Corvane Lumivex </translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>サンプル JPEG を追加:</translation>
    </message>
    <message>
        <source>Add a sample HEIC :</source>
        <translation>サンプル HEIC を追加:</translation>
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
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>すべてスキップ</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>ファイル名：</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>すべて名前を変更</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Rename to :</source>
        <translation>新しい名前：</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>すべて上書き</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>ファイルが存在します</translation>
    </message>
</context>
<context>
    <name>BackApplicationDlg</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>この操作により修復結果は消去されます。
前の画面に戻りますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>BackDlg</name>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>この操作により修復結果は消去されます。
前の画面に戻りますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>修復</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>修復ファイルを保存</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>その他のツール</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>File name already added to list.</source>
        <translation>このファイルは既にリストにあります。</translation>
    </message>
    <message>
        <source>Already added files</source>
        <translation>追加済みのファイル</translation>
    </message>
    <message>
        <source>Select Images</source>
        <translation>画像の選択</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> ファイル名</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> パス</translation>
    </message>
    <message>
        <source> Size (KB)</source>
        <translation> サイズ (KB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> 更新日時</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> 作成日時</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> 種類</translation>
    </message>
    <message>
        <source> Resolution</source>
        <translation> 解像度</translation>
    </message>
    <message>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>「修復ファイルを保存」で修復した写真をすべて保存します。ファイルをクリックするとプレビューできます。 </translation>
    </message>
    <message>
        <source>Repair process completed.</source>
        <translation>修復が完了しました。</translation>
    </message>
    <message>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>修復が完了しました。

サムネイルがあれば「ファイル名_Tx」と表示します。
サムネイルは大きな JPEG の縮小画像です。</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>高度な修復</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>写真の数とファイルサイズによっては時間がかかる場合があります。処理が完了するまでお待ちください。</translation>
    </message>
    <message>
        <source>Repairing selected photos</source>
        <translation>選択した写真を修復しています</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Invalid Folder</source>
        <translation>無効なフォルダー</translation>
    </message>
    <message>
        <source>The repaired files cannot be saved into the program&apos;s own work folder. Please choose another folder.</source>
        <translation>修復したファイルはプログラムの作業フォルダーには保存できません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Saving Failed</source>
        <translation>保存できませんでした</translation>
    </message>
    <message>
        <source>The folder could not be created:
%1</source>
        <translation>フォルダーを作成できませんでした：
%1</translation>
    </message>
    <message>
        <source>No image could be saved.
%1 file(s) could not be copied.</source>
        <translation>画像を保存できませんでした。
%1 個のファイルをコピーできませんでした。</translation>
    </message>
    <message>
        <source>Repairing file </source>
        <translation>ファイルを修復中 </translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>修復済み</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>抽出済み</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>ポルトガル語 (ブラジル)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>ヒンディー語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>高度な修復

深刻に破損した JPEG を修復するにはこのオプションを使用します。
[次へ] をクリックして、同じ形式の「サンプル JPEG」を追加してください。
同じ機器で撮影したものが必要です。修復中、サンプルと破損した JPEG は変更されません。</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</source>
        <translation>高度な修復

深刻に破損した HEIC 画像を修復するにはこのオプションを使用します。
[次へ] をクリックして、&apos; サンプル HEIC 画像</translation>
    </message>
    <message>
        <source> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation> (同じ形式) を追加してください。修復中、サンプルと破損した HEIC は変更されません。</translation>
    </message>
    <message>
        <source>Quorvel is not installed beside this program:
%1</source>
        <translation>Quorvel はこのプログラムと同じ場所にインストールされていません:
%1</translation>
    </message>
    <message>
        <source>Quorvel could not be started:
%1</source>
        <translation>Quorvel を起動できませんでした:
%1</translation>
    </message>
    <message>
        <source>%1
is a link, or a file or folder of another user. Nothing was saved there.
Please choose another folder.</source>
        <translation>%1
はリンク、または別のユーザーのファイルかフォルダーです。そこには何も保存されませんでした。
別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>保存されませんでした</translation>
    </message>
    <message>
        <source>A link, or a file or folder of another user, stands in these places. Nothing was written there:
%1</source>
        <translation>次の場所には、リンク、または別のユーザーのファイルかフォルダーがあります。そこには何も書き込まれませんでした:
%1</translation>
    </message>
    <message>
        <source>Not repaired: there is not enough free space in the temporary folder.</source>
        <translation>修復されていません: 一時フォルダーの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>Not repaired: the name of a repaired file would be too long.</source>
        <translation>修復されていません: 修復したファイルの名前が長すぎます。</translation>
    </message>
    <message>
        <source>Not repaired: a repaired file could not be written to the temporary folder.</source>
        <translation>修復されていません: 修復したファイルを一時フォルダーに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: there is not enough free space in the temporary folder.</source>
        <translation>サムネイルなしで修復しました: 一時フォルダーの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: the thumbnail&apos;s name would be too long.</source>
        <translation>サムネイルなしで修復しました: サムネイルの名前が長すぎます。</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: the thumbnail could not be written to the temporary folder.</source>
        <translation>サムネイルなしで修復しました: サムネイルを一時フォルダーに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Not repaired: the photo declares more than its file can hold.</source>
        <translation>修復されていません: 写真が、そのファイルに収まる以上の内容を宣言しています。</translation>
    </message>
    <message>
        <source>Not repaired: the file was not found.</source>
        <translation>修復されていません: ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Not repaired: this is a folder, not a file.</source>
        <translation>修復されていません: これはファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>Not repaired: this is not a regular file.</source>
        <translation>修復されていません: 通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Not repaired: the file is empty.</source>
        <translation>修復されていません: ファイルが空です。</translation>
    </message>
    <message>
        <source>Not repaired: the file is larger than %1 GB.</source>
        <translation>修復されていません: ファイルが %1 GB を超えています。</translation>
    </message>
    <message>
        <source>Not repaired: the file cannot be read.</source>
        <translation>修復されていません: ファイルを読み取れません。</translation>
    </message>
    <message>
        <source>Not repaired: the file holds no JPEG data.</source>
        <translation>修復されていません: ファイルに JPEG のデータがありません。</translation>
    </message>
    <message>
        <source>Not repaired: no sound photo could be made of this file. A sample photo from the same camera may help.</source>
        <translation>修復されていません: このファイルから正常な写真を作成できませんでした。同じカメラで撮影したサンプル写真が役立つ場合があります。</translation>
    </message>
    <message>
        <source>Not repaired: no sound photo could be made of this file with the sample.</source>
        <translation>修復されていません: サンプルを使っても、このファイルから正常な写真を作成できませんでした。</translation>
    </message>
    <message>
        <source>Not repaired: another program changed or removed the file while it was repaired.</source>
        <translation>修復されていません: 修復中に別のプログラムがファイルを変更または削除しました。</translation>
    </message>
    <message>
        <source>Not repaired: the work folder in the temporary folder is no longer a folder of yours.</source>
        <translation>修復されていません: 一時フォルダー内の作業フォルダーが、もうあなたのフォルダーではありません。</translation>
    </message>
    <message>
        <source>Not repaired: no grid of tiles of a known layout was found in this HEIC file. Only tiled HEIC photos are rebuilt.</source>
        <translation>修復されていません: この HEIC ファイルには、既知のレイアウトのタイルのグリッドが見つかりませんでした。再構築できるのはタイル構成の HEIC 写真だけです。</translation>
    </message>
    <message>
        <source>Not repaired: the photo&apos;s image data needs a Huffman table that the file does not hold, and the standard one does not fit. A sample photo from the same camera may help.</source>
        <translation>修復されていません: 写真の画像データには、ファイルに含まれていないハフマン テーブルが必要で、標準のテーブルも合いません。同じカメラで撮影したサンプル写真が役立つ場合があります。</translation>
    </message>
    <message>
        <source>Not repaired: a Huffman table of the photo is damaged, and neither a known table nor the standard one reads its image data. A sample photo from the same camera may help.</source>
        <translation>修復されていません: 写真のハフマン テーブルが破損しており、既知のテーブルでも標準のテーブルでも画像データを読み取れません。同じカメラで撮影したサンプル写真が役立つ場合があります。</translation>
    </message>
    <message>
        <source>Not repaired: the photo is too large to be checked here. Its check would take more memory than allowed.</source>
        <translation>修復されていません: 写真が大きすぎるため、ここでは検査できません。検査に許可された量を超えるメモリーが必要になります。</translation>
    </message>
    <message>
        <source>Not repaired: this is not a kind of file the program repairs (JPEG, HEIC or HEIF, camera RAW or TIFF).</source>
        <translation>修復されていません: この種類のファイルは修復の対象ではありません (JPEG、HEIC または HEIF、カメラの RAW または TIFF)。</translation>
    </message>
    <message>
        <source>Not repaired: the photo&apos;s image data is damaged. No picture could be made of it.</source>
        <translation>修復されていません: 写真の画像データが破損しているため、画像を作成できませんでした。</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its photo. It was cut short.</source>
        <translation>修復されていません: ファイルが写真の手前で終わっています。途中で切り詰められています。</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its preview. It was cut short.</source>
        <translation>修復されていません: ファイルがプレビュー画像の手前で終わっています。途中で切り詰められています。</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its image data. It was cut short.</source>
        <translation>修復されていません: ファイルが画像データの手前で終わっています。途中で切り詰められています。</translation>
    </message>
    <message>
        <source>Not repaired: the photo needs more memory than the program could get.</source>
        <translation>修復されていません: この写真には、プログラムが確保できた量を超えるメモリーが必要です。</translation>
    </message>
    <message>
        <source>Not repaired: the size the photo&apos;s header states does not fit its image data. A sample photo from the same camera may help.</source>
        <translation>修復されていません: 写真のヘッダーが示すサイズが画像データと合いません。同じカメラで撮影したサンプル写真が役立つ場合があります。</translation>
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
        <translation>更新を確認しています...</translation>
    </message>
</context>
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>CloseDlg</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>フォルダー名：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Rename to : </source>
        <translation>新しい名前：</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>ファイルをダウンロード中</translation>
    </message>
    <message>
        <source>Update successfully installed</source>
        <translation>更新をインストールしました</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FolderExist</name>
    <message>
        <source>Folder Exists</source>
        <translation>フォルダーが存在します</translation>
    </message>
</context>
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>No update available.</source>
        <translation>利用できる更新はありません。</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>更新を確認できませんでした。</translation>
    </message>
    <message>
        <source>Corvane Lumivex</source>
        <translation>Corvane Lumivex</translation>
    </message>
    <message>
        <source>No update address is set.</source>
        <translation>更新アドレスが設定されていません。</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>no update address is set</source>
        <translation>更新アドレスが設定されていません</translation>
    </message>
    <message>
        <source>Unable to save the file </source>
        <translation>ファイルを保存できません </translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>経過時間：</translation>
    </message>
    <message>
        <source> sec </source>
        <translation> 秒 </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB コピー済み) </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Corvane Lumivex already running.</source>
        <translation>Corvane Lumivex は既に実行中です。</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used safely.</source>
        <translation>一時フォルダー %1 は安全に使用できません。</translation>
    </message>
    <message>
        <source>Update failed 

 Update failed due to partial download.</source>
        <translation>更新に失敗しました 

 ダウンロードが不完全なため、更新に失敗しました。</translation>
    </message>
    <message>
        <source>Update failed 

 %1</source>
        <translation>更新に失敗しました 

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
        <translation>新しいメジャーリリース </translation>
    </message>
    <message>
        <source>A new minor update </source>
        <translation>新しいマイナーアップデート </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> を利用できます。[更新] をクリックして続行してください。</translation>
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
        <translation>全選択</translation>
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
        <translation>サムネイルを表示</translation>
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
        <translation>参照</translation>
    </message>
    <message>
        <source>Apply to all JPEG of same format.</source>
        <translation>同じ形式のすべての JPEG に適用します。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>ファイルの追加</translation>
    </message>
    <message>
        <source>Images (*.JPEG *.JPG *.jpg *.jpeg )</source>
        <translation>画像 (*.JPEG *.JPG *.jpg *.jpeg )</translation>
    </message>
    <message>
        <source>Images (*.HEIC *.HEIF *.heic *.heif)</source>
        <translation>画像 (*.HEIC *.HEIF *.heic *.heif)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>サンプル JPEG を追加:</translation>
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
        <translation>保存完了</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>こちら</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-family:&apos;Segoe UI Light&apos;; font-size:10pt; font-weight:400;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;;&quot;&gt;to open containing folder.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-family:&apos;Segoe UI Light&apos;; font-size:10pt; font-weight:400;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;;&quot;&gt;でフォルダーを開きます。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Image(s) saved successfully.</source>
        <translation>画像を保存しました。</translation>
    </message>
    <message>
        <source>%1 image(s) saved, %2 not saved.</source>
        <translation>%1 個の画像を保存、%2 個は保存できませんでした。</translation>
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
        <translation>更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>StopDialog</name>
    <message>
        <source>Stop Repair</source>
        <translation>修復の停止</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>現在の処理を停止しますか？</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. All the changes will be discarded.</source>
        <translation>処理は再開できません。変更はすべて破棄されます。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>StopDlg</name>
    <message>
        <source>Stop Repair</source>
        <translation>修復の停止</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>現在の処理を停止しますか？</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. All the changes will be discarded.</source>
        <translation>処理は再開できません。変更はすべて破棄されます。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>The update address is not a valid https address.</source>
        <translation>更新アドレスが有効な https アドレスではありません。</translation>
    </message>
    <message>
        <source>The update server could not be reached or ended the transfer early.</source>
        <translation>更新サーバーに接続できないか、転送が途中で終了しました。</translation>
    </message>
    <message>
        <source>The update server stopped responding.</source>
        <translation>更新サーバーが応答しなくなりました。</translation>
    </message>
    <message>
        <source>The update server does not offer the update files.</source>
        <translation>更新サーバーに更新ファイルがありません。</translation>
    </message>
    <message>
        <source>The update server sent more data than expected.</source>
        <translation>更新サーバーから予想より多くのデータが送られました。</translation>
    </message>
    <message>
        <source>The download was canceled.</source>
        <translation>ダウンロードはキャンセルされました。</translation>
    </message>
    <message>
        <source>The download could not be saved.</source>
        <translation>ダウンロードしたファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>The update information is not signed.</source>
        <translation>更新情報に署名がありません。</translation>
    </message>
    <message>
        <source>The signature of the update information is not valid.</source>
        <translation>更新情報の署名が無効です。</translation>
    </message>
    <message>
        <source>The update information does not describe the installer.</source>
        <translation>更新情報にインストーラーの記述がありません。</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>ダウンロードが不完全なため、更新に失敗しました。</translation>
    </message>
    <message>
        <source>The downloaded installer does not match its published checksum.</source>
        <translation>ダウンロードしたインストーラーが公開されたチェックサムと一致しません。</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>インストーラーを起動できませんでした。</translation>
    </message>
    <message>
        <source>The update server took too long to send the update files.</source>
        <translation>更新サーバーが更新ファイルの送信に時間がかかりすぎました。</translation>
    </message>
    <message>
        <source>The published installer is smaller than the minimum update size set for this installation.</source>
        <translation>公開されたインストーラーは、このインストールに設定された更新の最小サイズより小さいです。</translation>
    </message>
    <message>
        <source>The update server no longer offers a version newer than the installed one.</source>
        <translation>更新サーバーは、インストール済みのバージョンより新しいバージョンを提供しなくなりました。</translation>
    </message>
    <message>
        <source>The version on the update server changed after it was offered. Please check for updates again.</source>
        <translation>更新サーバー上のバージョンが、提示された後に変更されました。もう一度更新を確認してください。</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>利用できるネットワーク接続がありません。</translation>
    </message>
    <message>
        <source>The update server sent the update files compressed, which the program does not accept.</source>
        <translation>更新サーバーが更新ファイルを圧縮して送信しました。プログラムはこれを受け付けません。</translation>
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
        <translation>修復完了</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
