<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt;&quot;&gt;버전&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;버전&lt;/span&gt;&lt;span style=&quot; font-size:9pt; font-weight:600;&quot;&gt; : &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt;&quot;&gt;시스템 정보&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt; color:#000000;&quot;&gt;제품 정보&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>사용권 계약 보기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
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
        <translation>정보</translation>
    </message>
    <message>
        <source>User License</source>
        <translation>사용권 계약</translation>
    </message>
    <message>
        <source>No program is set up to open the user license:
%1</source>
        <translation>사용권 계약을 열 프로그램이 없습니다:
%1</translation>
    </message>
    <message>
        <source>The user license cannot be found:
%1</source>
        <translation>사용권 계약을 찾을 수 없습니다:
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
        <translation>대화 상자</translation>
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
        <translation>다음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Corvane Lumivex </source>
        <translation>Corvane Lumivex </translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>샘플 JPEG 추가:</translation>
    </message>
    <message>
        <source>Add a sample HEIC :</source>
        <translation>샘플 HEIC 추가:</translation>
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
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>모두 건너뛰기</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>모두 이름 변경</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Rename to :</source>
        <translation>새 이름:</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>모두 덮어쓰기</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>파일이 이미 있음</translation>
    </message>
</context>
<context>
    <name>BackApplicationDlg</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>이 작업을 하면 복구 결과가 지워집니다.
이전 화면으로 돌아가시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>BackDlg</name>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>이 작업을 하면 복구 결과가 지워집니다.
이전 화면으로 돌아가시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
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
        <translation>복구</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>복구된 파일 저장</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>추가 도구</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>File name already added to list.</source>
        <translation>이 파일은 이미 목록에 있습니다.</translation>
    </message>
    <message>
        <source>Already added files</source>
        <translation>이미 추가된 파일</translation>
    </message>
    <message>
        <source>Select Images</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> 파일 이름</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> 경로</translation>
    </message>
    <message>
        <source> Size (KB)</source>
        <translation> 크기(KB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> 수정한 날짜</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> 만든 날짜</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> 유형</translation>
    </message>
    <message>
        <source> Resolution</source>
        <translation> 해상도</translation>
    </message>
    <message>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>&apos;복구된 파일 저장&apos;을 클릭하면 복구된 사진을 모두 저장합니다. 파일을 클릭하면 미리 볼 수 있습니다. </translation>
    </message>
    <message>
        <source>Repair process completed.</source>
        <translation>복구가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>복구가 완료되었습니다.

썸네일이 있으면 &apos;파일이름_Tx&apos;로 표시됩니다.
썸네일은 큰 JPEG 파일의 작은 이미지입니다.</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>고급 복구</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>사진 수와 파일 크기에 따라 시간이 걸릴 수 있습니다. 작업이 완료될 때까지 기다려 주세요.</translation>
    </message>
    <message>
        <source>Repairing selected photos</source>
        <translation>선택한 사진을 복구하는 중</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Invalid Folder</source>
        <translation>잘못된 폴더</translation>
    </message>
    <message>
        <source>The repaired files cannot be saved into the program&apos;s own work folder. Please choose another folder.</source>
        <translation>복구된 파일은 프로그램의 작업 폴더에 저장할 수 없습니다. 다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Saving Failed</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>The folder could not be created:
%1</source>
        <translation>폴더를 만들 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>No image could be saved.
%1 file(s) could not be copied.</source>
        <translation>이미지를 저장하지 못했습니다.
파일 %1개를 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Repairing file </source>
        <translation>파일 복구 중 </translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>썸네일</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>복구됨</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>추출됨</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>포르투갈어(브라질)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>힌디어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>고급 복구

심하게 손상된 JPEG를 복구하려면 이 옵션을 사용하십시오. 
다음을 클릭하여 같은 형식의 &apos;샘플 JPEG&apos;를 추가하십시오.
같은 기기로 촬영한 파일이어야 합니다. 복구하는 동안 샘플과 손상된 JPEG는 변경되지 않습니다.</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</source>
        <translation>고급 복구

심하게 손상된 HEIC 이미지를 복구하려면 이 옵션을 사용하십시오. 
다음을 클릭하여 &apos; 샘플 HEIC 이미지</translation>
    </message>
    <message>
        <source> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation> (같은 형식)를 추가하십시오. 복구하는 동안 샘플과 손상된 HEIC는 변경되지 않습니다.</translation>
    </message>
    <message>
        <source>Quorvel is not installed beside this program:
%1</source>
        <translation>Quorvel이 이 프로그램 옆에 설치되어 있지 않습니다:
%1</translation>
    </message>
    <message>
        <source>Quorvel could not be started:
%1</source>
        <translation>Quorvel을 시작할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>%1
is a link, or a file or folder of another user. Nothing was saved there.
Please choose another folder.</source>
        <translation>%1
은(는) 링크이거나 다른 사용자의 파일 또는 폴더입니다. 그곳에는 아무것도 저장되지 않았습니다.
다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>저장되지 않음</translation>
    </message>
    <message>
        <source>A link, or a file or folder of another user, stands in these places. Nothing was written there:
%1</source>
        <translation>다음 위치에 링크 또는 다른 사용자의 파일이나 폴더가 있습니다. 그곳에는 아무것도 기록되지 않았습니다:
%1</translation>
    </message>
    <message>
        <source>Not repaired: there is not enough free space in the temporary folder.</source>
        <translation>복구되지 않음: 임시 폴더에 사용 가능한 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Not repaired: the name of a repaired file would be too long.</source>
        <translation>복구되지 않음: 복구된 파일의 이름이 너무 깁니다.</translation>
    </message>
    <message>
        <source>Not repaired: a repaired file could not be written to the temporary folder.</source>
        <translation>복구되지 않음: 복구된 파일을 임시 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: there is not enough free space in the temporary folder.</source>
        <translation>썸네일 없이 복구됨: 임시 폴더에 사용 가능한 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: the thumbnail&apos;s name would be too long.</source>
        <translation>썸네일 없이 복구됨: 썸네일의 이름이 너무 깁니다.</translation>
    </message>
    <message>
        <source>Repaired without a thumbnail: the thumbnail could not be written to the temporary folder.</source>
        <translation>썸네일 없이 복구됨: 썸네일을 임시 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Not repaired: the photo declares more than its file can hold.</source>
        <translation>복구되지 않음: 사진이 파일에 담을 수 있는 것보다 많은 내용을 선언합니다.</translation>
    </message>
    <message>
        <source>Not repaired: the file was not found.</source>
        <translation>복구되지 않음: 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Not repaired: this is a folder, not a file.</source>
        <translation>복구되지 않음: 파일이 아니라 폴더입니다.</translation>
    </message>
    <message>
        <source>Not repaired: this is not a regular file.</source>
        <translation>복구되지 않음: 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Not repaired: the file is empty.</source>
        <translation>복구되지 않음: 파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Not repaired: the file is larger than %1 GB.</source>
        <translation>복구되지 않음: 파일이 %1GB보다 큽니다.</translation>
    </message>
    <message>
        <source>Not repaired: the file cannot be read.</source>
        <translation>복구되지 않음: 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Not repaired: the file holds no JPEG data.</source>
        <translation>복구되지 않음: 파일에 JPEG 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>Not repaired: no sound photo could be made of this file. A sample photo from the same camera may help.</source>
        <translation>복구되지 않음: 이 파일에서 온전한 사진을 만들 수 없었습니다. 같은 카메라로 찍은 샘플 사진이 도움이 될 수 있습니다.</translation>
    </message>
    <message>
        <source>Not repaired: no sound photo could be made of this file with the sample.</source>
        <translation>복구되지 않음: 샘플을 사용해도 이 파일에서 온전한 사진을 만들 수 없었습니다.</translation>
    </message>
    <message>
        <source>Not repaired: another program changed or removed the file while it was repaired.</source>
        <translation>복구되지 않음: 복구하는 동안 다른 프로그램이 파일을 변경하거나 제거했습니다.</translation>
    </message>
    <message>
        <source>Not repaired: the work folder in the temporary folder is no longer a folder of yours.</source>
        <translation>복구되지 않음: 임시 폴더의 작업 폴더가 더 이상 사용자의 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>Not repaired: no grid of tiles of a known layout was found in this HEIC file. Only tiled HEIC photos are rebuilt.</source>
        <translation>복구되지 않음: 이 HEIC 파일에서 알려진 배치의 타일 격자를 찾지 못했습니다. 타일로 구성된 HEIC 사진만 재구성됩니다.</translation>
    </message>
    <message>
        <source>Not repaired: the photo&apos;s image data needs a Huffman table that the file does not hold, and the standard one does not fit. A sample photo from the same camera may help.</source>
        <translation>복구되지 않음: 사진의 이미지 데이터에 파일에 없는 허프만 테이블이 필요하며, 표준 테이블도 맞지 않습니다. 같은 카메라로 찍은 샘플 사진이 도움이 될 수 있습니다.</translation>
    </message>
    <message>
        <source>Not repaired: a Huffman table of the photo is damaged, and neither a known table nor the standard one reads its image data. A sample photo from the same camera may help.</source>
        <translation>복구되지 않음: 사진의 허프만 테이블이 손상되었으며, 알려진 테이블이나 표준 테이블로도 이미지 데이터를 읽을 수 없습니다. 같은 카메라로 찍은 샘플 사진이 도움이 될 수 있습니다.</translation>
    </message>
    <message>
        <source>Not repaired: the photo is too large to be checked here. Its check would take more memory than allowed.</source>
        <translation>복구되지 않음: 사진이 너무 커서 여기에서 검사할 수 없습니다. 검사에 허용된 것보다 많은 메모리가 필요합니다.</translation>
    </message>
    <message>
        <source>Not repaired: this is not a kind of file the program repairs (JPEG, HEIC or HEIF, camera RAW or TIFF).</source>
        <translation>복구되지 않음: 이 프로그램이 복구하는 종류의 파일이 아닙니다(JPEG, HEIC 또는 HEIF, 카메라 RAW 또는 TIFF).</translation>
    </message>
    <message>
        <source>Not repaired: the photo&apos;s image data is damaged. No picture could be made of it.</source>
        <translation>복구되지 않음: 사진의 이미지 데이터가 손상되어 그림을 만들 수 없었습니다.</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its photo. It was cut short.</source>
        <translation>복구되지 않음: 파일이 사진 앞에서 끝납니다. 파일이 잘렸습니다.</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its preview. It was cut short.</source>
        <translation>복구되지 않음: 파일이 미리 보기 이미지 앞에서 끝납니다. 파일이 잘렸습니다.</translation>
    </message>
    <message>
        <source>Not repaired: the file ends before its image data. It was cut short.</source>
        <translation>복구되지 않음: 파일이 이미지 데이터 앞에서 끝납니다. 파일이 잘렸습니다.</translation>
    </message>
    <message>
        <source>Not repaired: the photo needs more memory than the program could get.</source>
        <translation>복구되지 않음: 이 사진에는 프로그램이 확보할 수 있었던 것보다 많은 메모리가 필요합니다.</translation>
    </message>
    <message>
        <source>Not repaired: the size the photo&apos;s header states does not fit its image data. A sample photo from the same camera may help.</source>
        <translation>복구되지 않음: 사진 헤더에 적힌 크기가 이미지 데이터와 맞지 않습니다. 같은 카메라로 찍은 샘플 사진이 도움이 될 수 있습니다.</translation>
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
        <translation>업데이트 확인 중...</translation>
    </message>
</context>
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>CloseDlg</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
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
        <translation>폴더 이름: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Rename to : </source>
        <translation>새 이름: </translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>다운로드 중...</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>파일 다운로드 중</translation>
    </message>
    <message>
        <source>Update successfully installed</source>
        <translation>업데이트를 설치했습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>FolderExist</name>
    <message>
        <source>Folder Exists</source>
        <translation>폴더가 이미 있음</translation>
    </message>
</context>
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>No update available.</source>
        <translation>사용 가능한 업데이트가 없습니다.</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>업데이트를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Corvane Lumivex</source>
        <translation>Corvane Lumivex</translation>
    </message>
    <message>
        <source>No update address is set.</source>
        <translation>업데이트 주소가 설정되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>no update address is set</source>
        <translation>업데이트 주소가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>Unable to save the file </source>
        <translation>파일을 저장할 수 없음 </translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>경과 시간: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> 초 </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB 복사됨) </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Corvane Lumivex already running.</source>
        <translation>Corvane Lumivex가 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used safely.</source>
        <translation>임시 폴더 %1을(를) 안전하게 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Update failed 

 Update failed due to partial download.</source>
        <translation>업데이트 실패 

 다운로드가 완료되지 않아 업데이트에 실패했습니다.</translation>
    </message>
    <message>
        <source>Update failed 

 %1</source>
        <translation>업데이트 실패 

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
        <translation>새 주요 릴리스 </translation>
    </message>
    <message>
        <source>A new minor update </source>
        <translation>새 부분 업데이트 </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> 버전을 사용할 수 있습니다. 계속하려면 &apos;업데이트&apos;를 클릭하세요.</translation>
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
        <translation>모두 선택</translation>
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
        <translation>썸네일 표시</translation>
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
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Apply to all JPEG of same format.</source>
        <translation>같은 형식의 모든 JPEG에 적용합니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Images (*.JPEG *.JPG *.jpg *.jpeg )</source>
        <translation>이미지 (*.JPEG *.JPG *.jpg *.jpeg )</translation>
    </message>
    <message>
        <source>Images (*.HEIC *.HEIF *.heic *.heif)</source>
        <translation>이미지 (*.HEIC *.HEIF *.heic *.heif)</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>샘플 JPEG 추가:</translation>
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
        <translation>저장 완료</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>여기를 클릭</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-family:&apos;Segoe UI Light&apos;; font-size:10pt; font-weight:400;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;;&quot;&gt;to open containing folder.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-family:&apos;Segoe UI Light&apos;; font-size:10pt; font-weight:400;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-family:&apos;Lucida Grande&apos;;&quot;&gt;하여 폴더를 엽니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Image(s) saved successfully.</source>
        <translation>이미지를 저장했습니다.</translation>
    </message>
    <message>
        <source>%1 image(s) saved, %2 not saved.</source>
        <translation>이미지 %1개 저장됨, %2개 저장 안 됨.</translation>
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
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>StopDialog</name>
    <message>
        <source>Stop Repair</source>
        <translation>복구 중지</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>현재 작업을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. All the changes will be discarded.</source>
        <translation>재개할 수 없으며 변경 내용은 모두 삭제됩니다.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>StopDlg</name>
    <message>
        <source>Stop Repair</source>
        <translation>복구 중지</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>현재 작업을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. All the changes will be discarded.</source>
        <translation>재개할 수 없으며 변경 내용은 모두 삭제됩니다.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>The update address is not a valid https address.</source>
        <translation>업데이트 주소가 올바른 https 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>The update server could not be reached or ended the transfer early.</source>
        <translation>업데이트 서버에 연결할 수 없거나 전송이 중간에 끝났습니다.</translation>
    </message>
    <message>
        <source>The update server stopped responding.</source>
        <translation>업데이트 서버가 응답하지 않습니다.</translation>
    </message>
    <message>
        <source>The update server does not offer the update files.</source>
        <translation>업데이트 서버에 업데이트 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The update server sent more data than expected.</source>
        <translation>업데이트 서버가 예상보다 많은 데이터를 보냈습니다.</translation>
    </message>
    <message>
        <source>The download was canceled.</source>
        <translation>다운로드가 취소되었습니다.</translation>
    </message>
    <message>
        <source>The download could not be saved.</source>
        <translation>다운로드한 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The update information is not signed.</source>
        <translation>업데이트 정보에 서명이 없습니다.</translation>
    </message>
    <message>
        <source>The signature of the update information is not valid.</source>
        <translation>업데이트 정보의 서명이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The update information does not describe the installer.</source>
        <translation>업데이트 정보에 설치 프로그램 설명이 없습니다.</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>다운로드가 완료되지 않아 업데이트에 실패했습니다.</translation>
    </message>
    <message>
        <source>The downloaded installer does not match its published checksum.</source>
        <translation>다운로드한 설치 프로그램이 게시된 체크섬과 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>설치 프로그램을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The update server took too long to send the update files.</source>
        <translation>업데이트 서버가 업데이트 파일을 보내는 데 너무 오래 걸렸습니다.</translation>
    </message>
    <message>
        <source>The published installer is smaller than the minimum update size set for this installation.</source>
        <translation>게시된 설치 프로그램이 이 설치에 설정된 최소 업데이트 크기보다 작습니다.</translation>
    </message>
    <message>
        <source>The update server no longer offers a version newer than the installed one.</source>
        <translation>업데이트 서버가 더 이상 설치된 버전보다 새로운 버전을 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>The version on the update server changed after it was offered. Please check for updates again.</source>
        <translation>제안된 후 업데이트 서버의 버전이 변경되었습니다. 업데이트를 다시 확인하십시오.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>사용할 수 있는 네트워크 연결이 없습니다.</translation>
    </message>
    <message>
        <source>The update server sent the update files compressed, which the program does not accept.</source>
        <translation>업데이트 서버가 업데이트 파일을 압축하여 보냈으며, 프로그램은 이를 허용하지 않습니다.</translation>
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
        <translation>복구 완료</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
</TS>
