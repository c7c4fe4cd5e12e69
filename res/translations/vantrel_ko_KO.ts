<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KO" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>소프트웨어 사용권 계약</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>현재 크기</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>마지막 백업</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 - Backup data</source>
        <translation>%1 - 데이터 백업</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1일 전</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>방금</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>The backup was cancelled. Vaults backed up: %1.</source>
        <translation>백업이 취소되었습니다. 백업된 보관함: %1.</translation>
    </message>
    <message>
        <source>The backup of these vaults failed: %1. Their older backups were kept.</source>
        <translation>다음 보관함의 백업에 실패했습니다: %1. 이전 백업은 유지되었습니다.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>백업이 완료되었습니다.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>현재 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>가상 키보드</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>새 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>새 암호를 확인하십시오:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>암호 힌트: (선택 사항)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;You can type a password hint here, to help you remember your password. &lt;/p&gt;&lt;p&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/p&gt;&lt;p&gt;enough that nobody can guess your password. &lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;riverOtters&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;암호를 기억하는 데 도움이 되도록 여기에 암호 힌트를 입력할 수 있습니다. &lt;/p&gt;&lt;p&gt;기억을 떠올릴 만큼 분명하지만, &lt;/p&gt;&lt;p&gt;다른 사람은 암호를 추측할 수 없을 만큼 모호한 단어나 문구를 고르십시오. &lt;/p&gt;&lt;p&gt;예: 암호가 &lt;b&gt;riverOtters&lt;/b&gt;이면 힌트는 &lt;b&gt;water&lt;/b&gt;로 할 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>암호 강도:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>암호 권장 사항:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6자보다 길게 사용</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>대문자와 소문자 사용</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>숫자와 영숫자 사용</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>특수 문자 사용 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint must not contain the password. Please choose another hint.</source>
        <translation>암호 힌트에는 암호가 포함될 수 없습니다. 다른 힌트를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>이 질문을 다시 표시하지 않습니다.</translation>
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
    <name>CopyProgressWindow</name>
    <message>
        <source>Copy File</source>
        <translation>파일 복사</translation>
    </message>
    <message>
        <source>Copying File &apos;%1&apos;</source>
        <translation>'%1' 파일 복사 중</translation>
    </message>
</context>
<context>
    <name>DravikRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;오늘날의 디지털 세상에서 누리는 안심&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;The latest encryption technology now keeps your files in &lt;span style=&quot;color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;. Nobody can reach your private documents, photos or other files if your Dravik USB flash drive is lost or falls into the wrong hands.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;You can back your data up at any time with the included Backup utility.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;최신 암호화 기술로 파일을 &lt;span style=&quot;color:#00aa00;&quot;&gt;안전한 파일 저장소&lt;/span&gt;에 보관합니다. Dravik USB 플래시 드라이브를 분실하거나 다른 사람의 손에 넘어가더라도 아무도 개인 문서, 사진 또는 기타 파일에 접근할 수 없습니다.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;포함된 백업 유틸리티로 언제든지 데이터를 백업할 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 KB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 for vault drives cannot be used.</source>
        <translation>보관함 드라이브용 폴더 %1을(를) 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>No folder for the drive of %1.</source>
        <translation>%1의 드라이브용 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>FUSE is not available (%1)</source>
        <translation>FUSE를 사용할 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>fusermount3 is not installed (package fuse3)</source>
        <translation>fusermount3이 설치되어 있지 않습니다 (패키지 fuse3)</translation>
    </message>
    <message>
        <source>FUSE could not start</source>
        <translation>FUSE를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>FUSE could not mount %1</source>
        <translation>FUSE가 %1을(를) 마운트할 수 없습니다</translation>
    </message>
    <message>
        <source>the NFS mount failed (%1)</source>
        <translation>NFS 마운트에 실패했습니다 (%1)</translation>
    </message>
    <message>
        <source>The vault %1 cannot be shown as a drive: %2. The vault stays open in this window.</source>
        <translation>보관함 %1을(를) 드라이브로 표시할 수 없습니다: %2. 보관함은 이 창에서 열린 상태로 유지됩니다.</translation>
    </message>
    <message>
        <source>only the administrator may mount NFS</source>
        <translation>관리자만 NFS를 마운트할 수 있습니다</translation>
    </message>
    <message>
        <source>the NFS client is not installed</source>
        <translation>NFS 클라이언트가 설치되어 있지 않습니다</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are sent over https only</source>
        <translation>자격 증명은 https로만 전송됩니다</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>원격 서버 연결 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>The reply is larger than expected</source>
        <translation>응답이 예상보다 큽니다</translation>
    </message>
</context>
<context>
    <name>LocalDrop</name>
    <message>
        <source>Moving file...</source>
        <translation>파일 이동 중...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>파일 복사 중...</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>항목 복호화 중...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 파일 삭제 확인</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>파일을 추출할 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 암호화할 파일 선택</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>여기에는 파일을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>컴퓨터에서 원본 파일을 완전히 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>컴퓨터에서 원본 파일을 안전하게 완전 삭제하려고 합니다. 제거된 파일은 복구할 수 없습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>파일 복사 중...</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exist. Would you like to replace the existing file?</source>
        <translation>'%1' 파일이 이미 있습니다. 기존 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>폴더 복사 중...</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is exisitng. Would you like to replace the existing folder?</source>
        <translation>'%1' 폴더가 이미 있습니다. 기존 폴더를 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1. It will be saved again shortly.</source>
        <translation>보관함 목록을 %1에 저장할 수 없습니다. 잠시 후 다시 저장됩니다.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. It will be saved again shortly.</source>
        <translation>보관함 %1을(를) 저장할 수 없습니다. 잠시 후 다시 저장됩니다.</translation>
    </message>
    <message>
        <source>The folder of the vault %1 cannot be reached. The change is kept and saved once the vault&apos;s drive is back.</source>
        <translation>보관함 %1의 폴더에 접근할 수 없습니다. 변경 내용은 유지되며 보관함의 드라이브가 다시 연결되면 저장됩니다.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>사용 중인 USB 드라이브가 제거되어 %1을(를) 계속할 수 없습니다. 확인을 클릭하여 %1을(를) 종료하십시오</translation>
    </message>
    <message numerus="yes">
        <source>%n vault(s) could not be loaded from the drive that was attached.</source>
        <translation>
            <numerusform>연결된 드라이브에서 보관함 %n개를 불러올 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>암호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>최대 로그인 시도 횟수(10회)를 초과했습니다. 다시 로그인하려면 1분 동안 기다려야 합니다.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>파일 시스템 파일을 읽지 못했습니다 (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>플래시 드라이브의 보관함이 없습니다. 새로 만드시겠습니까?</translation>
    </message>
    <message>
        <source>Failure writing the filesystems file. Please try again.</source>
        <translation>파일 시스템 파일을 쓰지 못했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>보관함 구조를 쓸 수 없습니다. 이 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>암호 힌트</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>지정한 이름의 보관함이 이미 있습니다. 다른 보관함 이름을 지정하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as the name of a vault. Please choose a folder with another name.</source>
        <translation>&quot;%1&quot;은(는) 보관함 이름으로 사용할 수 없습니다. 다른 이름의 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The selected folder already holds a vault. Use &quot;Add Existing Vault&quot; to add it.</source>
        <translation>선택한 폴더에 이미 보관함이 있습니다. 추가하려면 &quot;기존 보관함 추가&quot;를 사용하십시오.</translation>
    </message>
    <message>
        <source>A vault cannot be made in the program&apos;s settings folder.</source>
        <translation>프로그램의 설정 폴더에는 보관함을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The selected folder lies inside the vault &quot;%1&quot; or holds it. Please choose another folder.</source>
        <translation>선택한 폴더가 보관함 &quot;%1&quot; 안에 있거나 이를 포함하고 있습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>새 보관함의 위치를 선택하십시오:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>&quot;%1&quot; 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. The vault was not created.</source>
        <translation>보관함 구조를 쓸 수 없습니다. 보관함이 만들어지지 않았습니다.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written. The vault was not created.</source>
        <translation>새 보관함의 키 파일을 쓸 수 없습니다. 보관함이 만들어지지 않았습니다.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be written. The vault was not created.</source>
        <translation>보관함 목록을 쓸 수 없습니다. 보관함이 만들어지지 않았습니다.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>기존 보관함의 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>선택한 폴더에 보관함이 없습니다.</translation>
    </message>
    <message>
        <source>A vault with the same name already exists.</source>
        <translation>같은 이름의 보관함이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>새 이름을 입력하십시오</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>보관함 잠금을 해제하려면 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>다시 시도하여 암호를 입력하십시오</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read.</source>
        <translation>이 보관함의 키 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>이 보관함의 암호가 올바르지 않습니다. 다시 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read (err=%1).</source>
        <translation>이 보관함의 인덱스를 읽을 수 없습니다 (err=%1).</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read.</source>
        <translation>이 보관함의 인덱스를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>이 보관함을 추가할 수 없습니다. 오류: %1</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 암호의 만료일이 되었습니다. 최고 수준의 보안을 유지하려면 암호를 자주 변경하는 것이 좋습니다. 지금 변경하시겠습니까?</translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - 암호 변경</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>입력한 현재 암호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Your password could not be changed, because the list of your vaults could not be written. Your current password stays valid.</source>
        <translation>보관함 목록을 쓸 수 없어 암호를 변경하지 못했습니다. 현재 암호는 계속 유효합니다.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>선택한 파일을 다음 위치에 추출했습니다: [%1]</translation>
    </message>
    <message>
        <source>Not all selected files could be extracted to: [%1]</source>
        <translation>선택한 파일 중 일부를 다음 위치에 추출하지 못했습니다: [%1]</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>로깅이 활성화되었습니다. 로그 파일은 다음 위치에 만들어집니다:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1이(가) 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>The temporary folder for opened files cannot be used:
%1</source>
        <translation>열린 파일용 임시 폴더를 사용할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>선택한 보관함을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>선택한 항목은 보관함이 아닙니다.</translation>
    </message>
    <message>
        <source>The vault cannot be disconnected while files are being transferred.</source>
        <translation>파일을 전송하는 동안에는 보관함 연결을 끊을 수 없습니다.</translation>
    </message>
    <message>
        <source>The key file of the vault %1 cannot be written, so the vault could not be added again later. It stays connected.</source>
        <translation>보관함 %1의 키 파일을 쓸 수 없으므로 나중에 이 보관함을 다시 추가할 수 없습니다. 보관함은 연결된 상태로 유지됩니다.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 사용 방법</translation>
    </message>
    <message>
        <source>No valid installation of Vantrel detected. Would you like to register a device now?</source>
        <translation>유효한 Vantrel 설치를 찾을 수 없습니다. 지금 장치를 등록하시겠습니까?</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - 등록</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>이 보관함을 불러올 수 없습니다. 다른 컴퓨터에 있거나 원본 보관함 파일이 수동으로 제거되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>보관함 불러오기</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>보관함 위치에는 접근할 수 있지만 보관함을 불러올 수 없습니다. 보관함 복구를 시도하시겠습니까?</translation>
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
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>이 보관함을 불러올 수 없습니다. 다른 컴퓨터에 있거나 원본 보관함 파일이 수동으로 제거되었을 수 있습니다. 오류: %1</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: the private folder for opened files cannot be used.</source>
        <translation>파일 [%1]을(를) 열 수 없습니다: 열린 파일용 개인 폴더를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>이 파일은 이미 열려 있거나 사용 중입니다. 오류: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or a program launcher. Opening it starts it. Do you want to open it?</source>
        <translation>&quot;%1&quot;은(는) 프로그램 또는 프로그램 실행기입니다. 열면 프로그램이 시작됩니다. 여시겠습니까?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened: the desktop&apos;s program for opening documents (xdg-open) could not be started.</source>
        <translation>문서 [%1]을(를) 열 수 없습니다: 문서를 여는 데스크톱 프로그램(xdg-open)을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>문서 [%1]을(를) 열 기본 응용 프로그램이 지정되어 있지 않습니다</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop);;All files (*)</source>
        <translation>응용 프로그램 파일 (*.desktop);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>The folder to add to is no longer available.</source>
        <translation>추가할 대상 폴더를 더 이상 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>백업 위치에 백업 파일이 없습니다</translation>
    </message>
    <message>
        <source>The vault was restored, but the list of vaults could not be saved. It will be saved again shortly.</source>
        <translation>보관함이 복원되었지만 보관함 목록을 저장할 수 없습니다. 잠시 후 다시 저장됩니다.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>보관함에 데이터가 없으므로 백업할 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>보관함 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>백업 중...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>백업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>The backup was cancelled. Your older backups were kept.</source>
        <translation>백업이 취소되었습니다. 이전 백업은 유지되었습니다.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed (is the disk full?). Your older backups were kept.</source>
        <translation>보관함 %1의 백업에 실패했습니다(디스크가 가득 찼습니까?). 이전 백업은 유지되었습니다.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be copied or cut because its name or the name of a folder above it holds the character |. Rename it first.</source>
        <translation>'%1'의 이름 또는 상위 폴더의 이름에 | 문자가 있어 복사하거나 잘라낼 수 없습니다. 먼저 이름을 바꾸십시오.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>이 위치에 같은 이름의 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Items can only be copied or moved between vaults that have the same password and encryption method. These items were left where they are:
%1</source>
        <translation>항목은 암호와 암호화 방식이 같은 보관함 사이에서만 복사하거나 이동할 수 있습니다. 다음 항목은 원래 위치에 그대로 있습니다:
%1</translation>
    </message>
    <message>
        <source>These items could not be moved:
%1</source>
        <translation>다음 항목을 이동할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>These items could not be copied:
%1</source>
        <translation>다음 항목을 복사할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>항목 이동 중...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>항목 복사 중...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>항목 이동 중...</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>[%1] 보관함을 삭제하도록 선택했습니다. 이 보관함 안의 모든 파일도 삭제됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>새 폴더의 이름을 입력하십시오:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>'%1' 디렉터리를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>여기에는 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>폴더 %1에 일부 플랫폼에서 허용되지 않는 문자가 있습니다.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>지정한 이름의 폴더가 이미 있습니다. 다른 폴더 이름을 지정하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>선택한 폴더를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>선택한 항목은 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>새 이름을 입력하십시오:                                        </translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>파일 이름 %1에 일부 플랫폼에서 허용되지 않는 문자가 있습니다.</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>지정한 이름의 항목이 이미 있습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>응용 프로그램이 파일 이름을 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>이 폴더를 영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>이 파일을 영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>이 항목 %1개를 영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be opened:
%2</source>
        <translation>보관함 &quot;%1&quot;을(를) 열 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>파일 이름 확장명이 변경됩니다. 이름을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>이 폴더와 동기화할 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with %2.</source>
        <translation>폴더 %1은(는) 이미 %2와(과) 동기화되어 있습니다.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>동기화 대상을 보관함 폴더에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault %1 is not mounted as a drive.</source>
        <translation>보관함 %1이(가) 드라이브로 마운트되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The file manager could not be started.</source>
        <translation>파일 관리자를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The web browser could not be started. The support page is %1</source>
        <translation>웹 브라우저를 시작할 수 없습니다. 지원 페이지: %1</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 정보</translation>
    </message>
    <message>
        <source>Please wait until the current transfer of files has finished.</source>
        <translation>현재 파일 전송이 끝날 때까지 기다리십시오.</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>업데이트 확인 중... 잠시 기다리십시오</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source>%1 - Update Configuration</source>
        <translation>%1 - 업데이트 설정</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>Downloading the update...</source>
        <translation>업데이트 다운로드 중...</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>서명을 다운로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>응용 프로그램을 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>The update was downloaded and checked, but %1 is installed in a folder that it cannot change (&quot;%2&quot;). Please install the update with your system&apos;s software tools.</source>
        <translation>업데이트를 다운로드하고 확인했지만 %1이(가) 변경할 수 없는 폴더(&quot;%2&quot;)에 설치되어 있습니다. 시스템의 소프트웨어 도구로 업데이트를 설치하십시오.</translation>
    </message>
    <message>
        <source>The update has been installed. %1 will now close; start it again to use the new version.</source>
        <translation>업데이트가 설치되었습니다. 이제 %1이(가) 종료됩니다. 새 버전을 사용하려면 다시 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[언어 선택]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>암호를 입력하십시오</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>암호를 잊으셨습니까?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>내 보관함</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>기본 도구 모음</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>새 보관함</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>새 플래시 드라이브</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>기존 보관함 추가</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>보관함 연결 끊기</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>파일 저장 위치...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>폴더로 이동...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>동기화 대상 추가</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>암호 변경</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>보관함 데이터 백업</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>보관함 데이터 복원</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>옵션...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>온라인 지원 받기</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>버전 관리</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>홈으로</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>이전 버전 표시</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Finder에서 보기</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>보관함 백업</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>폴더 제거</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>매우 강함</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>강함</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>약함</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>여기에 보관함 추가</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>여기에 파일을 추가하거나 폴더 만들기</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>암호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 가상 키보드</translation>
    </message>
    <message>
        <source>The vault index is damaged.</source>
        <translation>보관함 인덱스가 손상되었습니다.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>항목 이름이 중복됩니다.</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>플래시 드라이브</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 예 </translation>
    </message>
    <message>
        <source> No </source>
        <translation> 아니요 </translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>항목 이동 중...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>항목 복사 중...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>항목 처리 중...</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>New Flash Drive</source>
        <translation>새 플래시 드라이브</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>새 장치 마법사를 시작합니다.

이 마법사는 새 독립 실행형 플래시 드라이브를 구성하는 과정을 안내합니다.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>아래 목록에서 USB 드라이브를 선택하십시오 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>하드웨어 ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Vantrel is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Vantrel이 USB 플래시 드라이브를 휴대용으로 만들기 위해 데이터를 다운로드하고 복사하는 중입니다. 이 작업은 몇 분 정도 걸릴 수 있습니다</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>설치 파일 다운로드 중</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>플래시 드라이브에 데이터 복사 중</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>장치가 구성되었습니다.

이제 마법사를 닫고 장치를 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand alone flash drive.
</source>
        <translation>새 장치 마법사를 시작합니다.

이 마법사는 새 독립 실행형 플래시 드라이브를 구성하는 과정을 안내합니다.
</translation>
    </message>
    <message>
        <source>Please drag a flash drive onto the area below:</source>
        <translation>플래시 드라이브를 아래 영역으로 끌어 놓으십시오:</translation>
    </message>
    <message>
        <source>This flash drive has already been set up for %1: it holds its settings. Nothing on the drive has been changed.</source>
        <translation>이 플래시 드라이브는 이미 %1용으로 설정되어 있으며 해당 설정을 담고 있습니다. 드라이브의 내용은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>This flash drive already holds a vault in &quot;%1&quot;. It has been left as it is; use Add Existing Vault to open it.</source>
        <translation>이 플래시 드라이브의 &quot;%1&quot;에 이미 보관함이 있습니다. 그대로 두었습니다. 열려면 &quot;기존 보관함 추가&quot;를 사용하십시오.</translation>
    </message>
    <message>
        <source>The download address of the portable program is not valid.</source>
        <translation>휴대용 프로그램의 다운로드 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>다운로드한 패키지에 플래시 드라이브로 복사할 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive. Please make sure that the drive has enough free space and is not write-protected, then try again.

%1</source>
        <translation>휴대용 프로그램을 플래시 드라이브에 완전히 복사할 수 없습니다. 드라이브에 여유 공간이 충분하고 쓰기 금지되어 있지 않은지 확인한 후 다시 시도하십시오.

%1</translation>
    </message>
    <message>
        <source>The settings cannot be written to the flash drive. Please make sure that the drive can be written to, then try again.</source>
        <translation>플래시 드라이브에 설정을 쓸 수 없습니다. 드라이브에 쓸 수 있는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The vault could not be created on the flash drive.</source>
        <translation>플래시 드라이브에 보관함을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>보관함 목록을 &quot;%1&quot;에 저장할 수 없습니다. 드라이브가 연결되어 있고 쓸 수 있는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the folder can be written to, then try again.</source>
        <translation>보관함 목록을 &quot;%1&quot;에 저장할 수 없습니다. 폴더에 쓸 수 있는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>&quot;%1&quot;에 이미 보관함이 있습니다. 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>보관함 구조를 쓸 수 없습니다. 이 프로그램을 계속할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>응용 프로그램 시간 제한</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>시간 제한(분):</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 시간 제한 사용 안 함</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>암호 만료</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>만료 기간(일):</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>파일 삭제 확인</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>기본값으로 복원</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>기본 암호화 방식:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bit</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bit</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 bit</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 bit</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>백업 옵션</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>백업 위치</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>응용 프로그램 데이터</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>내 문서</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>백업 보존</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>자동 백업 보존 사용</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>보관할 백업 수:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>마운트 옵션</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>마운트 위치</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>이 옵션을 사용하면 사용자가 보관함별로 암호를 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>보관함별 암호 옵션 사용</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <source>Startup on login</source>
        <translation>로그인 시 시작</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>자동 로그인</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>기억된 암호 재설정</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>변경 내용을 적용하려면 응용 프로그램을 다시 시작해야 합니다</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;Please wait for backup completion before exiting or ejecting your flash drive. Depending on the size of your vault, your backup may take a few minutes, depending on the amount of data you have stored in your vault, the backup may take up to a few minutes.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:'Lucida Grande'; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:'MS Shell Dlg 2'; font-size:9pt; color:#000000;&quot;&gt;종료하거나 플래시 드라이브를 꺼내기 전에 백업이 완료될 때까지 기다리십시오. 보관함에 저장된 데이터의 양에 따라 백업에 몇 분 정도 걸릴 수 있습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>대상 폴더를 선택하십시오:</translation>
    </message>
</context>
<context>
    <name>QELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>읽기용으로 파일을 열 수 없습니다 %1
오류: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>쓰기용으로 파일을 열 수 없습니다 %1
오류: %2</translation>
    </message>
    <message>
        <source>The destination is a link</source>
        <translation>대상이 링크입니다</translation>
    </message>
</context>
<context>
    <name>QELFile</name>
    <message>
        <source>File without a container.</source>
        <translation>컨테이너가 없는 파일입니다.</translation>
    </message>
    <message>
        <source>Invalid file name.</source>
        <translation>파일 이름이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>파일 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>Encryption failed.</source>
        <translation>암호화에 실패했습니다.</translation>
    </message>
    <message>
        <source>Invalid Crypto Worker.</source>
        <translation>암호화 작업자가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>암호화된 파일이 없습니다.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>파일 [%1]이(가) 잠겨 있습니다.
이 파일을 잠그고 있는 응용 프로그램을 닫은 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Decryption failed.</source>
        <translation>복호화에 실패했습니다.</translation>
    </message>
    <message>
        <source>Another file is being encrypted or decrypted.</source>
        <translation>다른 파일을 암호화하거나 복호화하는 중입니다.</translation>
    </message>
</context>
<context>
    <name>QELKey</name>
    <message>
        <source>The password contains characters that cannot be used in a password. Please use only letters, digits and signs of Western European languages.</source>
        <translation>암호에 사용할 수 없는 문자가 있습니다. 서유럽 언어의 문자, 숫자 및 기호만 사용하십시오.</translation>
    </message>
</context>
<context>
    <name>QELProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>암호화 중...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>예상 남은 시간: 0.00분</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>예상 남은 시간:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>시간</translation>
    </message>
</context>
<context>
    <name>QELRegister</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>· Welcome</source>
        <translation>· 시작</translation>
    </message>
    <message>
        <source>. Choose device</source>
        <translation>. 장치 선택</translation>
    </message>
    <message>
        <source>· Create a password </source>
        <translation>· 암호 만들기 </translation>
    </message>
    <message>
        <source>. Configuring</source>
        <translation>. 구성 중</translation>
    </message>
    <message>
        <source>· Complete</source>
        <translation>· 완료</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; 최종 사용자 사용권 계약&lt;/h3&gt;&lt;p&gt;Vantrel&amp;#8482;을 사용하기 전에 다음 조항을 읽으십시오. 아래 확인란을 선택하면 이 조항에 동의하는 것입니다.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482;은 판매되는 것이 아니라 사용이 허가되는 것입니다. 귀하가 소유하거나 관리하는 컴퓨터와 플래시 드라이브에 설치하여 사용할 수 있습니다.&lt;/p&gt;&lt;p&gt;2. 마스터 암호에 대한 책임은 귀하에게 있습니다. 마스터 암호 없이는 보관함의 파일을 복구할 수 없으므로 안전한 곳에 기록해 두고 보관함을 백업해 두십시오.&lt;/p&gt;&lt;p&gt;3. 법률에서 허용하는 경우를 제외하고 이 프로그램을 리버스 엔지니어링하거나 재판매 또는 재배포할 수 없습니다.&lt;/p&gt;&lt;p&gt;4. 이 프로그램은 어떠한 종류의 보증도 없이 &amp;quot;있는 그대로&amp;quot; 제공됩니다. 제작자는 데이터 손실이나 프로그램 사용으로 인한 손해에 대해 책임지지 않습니다.&lt;/p&gt;&lt;p&gt;5. 이 프로그램은 새 버전을 확인하기 위해 제작자의 업데이트 서비스에 연결할 수 있습니다. 파일 내용과 암호는 전송되지 않습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>사용권 조항에 동의합니다</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Welcome to Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Thank you for choosing Vantrel&amp;#8482; data protection software, the smart way to protect your private digitall files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Vantrel&amp;#8482;에 오신 것을 환영합니다&lt;/span&gt;&lt;/p&gt;&lt;p&gt;개인 디지털 파일을 현명하게 보호하는 데이터 보호 소프트웨어 Vantrel&amp;#8482;을 선택해 주셔서 감사합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>이 컴퓨터에 설치</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>호스트 이름:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>이 플래시 드라이브에 설치</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below</source>
        <translation>아래 목록에서 USB 드라이브를 선택하십시오</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>하드웨어 ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Create Password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;암호 만들기&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>암호를 만드십시오:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>가상 키보드</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>암호를 확인하십시오:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>암호 힌트: (선택 사항)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;암호를 기억하는 데 도움이 되도록 여기에 암호 힌트를 입력할 수 있습니다.&lt;/p&gt;&lt;p&gt;힌트는 보호되지 않은 채 이 컴퓨터에 저장되므로 암호를 알 수 있는 내용이어서는 안 됩니다.&lt;/p&gt;&lt;p&gt;예: 암호가 &lt;b&gt;pondLisbon&lt;/b&gt;이면 힌트는 &lt;b&gt;water&lt;/b&gt;로 할 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>암호 강도:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6자보다 길게 사용</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>대문자와 소문자 사용</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>숫자와 영숫자 사용</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>특수 문자 사용 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>설정 완료</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>Your vault and settings are ready on the flash drive. The portable program was not copied onto the drive: open the drive&apos;s vault with Vantrel on this computer.</source>
        <translation>보관함과 설정이 플래시 드라이브에 준비되었습니다. 휴대용 프로그램은 드라이브에 복사되지 않았습니다. 이 컴퓨터의 Vantrel에서 드라이브의 보관함을 여십시오.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>보관함 구조를 쓸 수 없습니다. 이 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>보관함 목록을 &quot;%1&quot;에 저장할 수 없습니다. 드라이브가 연결되어 있고 쓸 수 있는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>보관함 잠금을 해제하려면 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>이 보관함의 암호가 올바르지 않습니다. 다시 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>The vault in &quot;%1&quot; cannot be opened.</source>
        <translation>&quot;%1&quot;의 보관함을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>컴퓨터에 이미 보관함이 있습니다. 해당 보관함을 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>플래시 드라이브에 이미 보관함이 있습니다. 해당 보관함을 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>암호는 6자 이상이어야 합니다. 올바르게 입력했는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>암호가 일치하지 않습니다. 두 암호를 모두 올바르게 입력했는지 확인하십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>&quot;%1&quot;에 이미 보관함이 있습니다. 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Please make sure that the folder can be written to, then try again.</source>
        <translation>설정 파일을 쓸 수 없습니다. 폴더에 쓸 수 있는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>다운로드한 패키지에 플래시 드라이브로 복사할 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive:
%1</source>
        <translation>휴대용 프로그램을 플래시 드라이브에 완전히 복사할 수 없습니다:
%1</translation>
    </message>
</context>
<context>
    <name>QELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>동기화 진행률:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 동기화</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - 파일 삭제 확인</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>아래 파일이 영구적으로 삭제됩니다. 계속하시겠습니까?
계속하면 이 파일을 복구할 수 없습니다.

 %1</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>복구가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>동기화가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Synchronization finished with problems:

%1</source>
        <translation>동기화가 완료되었지만 문제가 있습니다:

%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>삭제 안 함</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>선택 사항을 기억하고 다시 묻지 않음</translation>
    </message>
</context>
<context>
    <name>QELTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>완료!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>진행 중</translation>
    </message>
</context>
<context>
    <name>QELView</name>
    <message>
        <source>Cannot write %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>QelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>암호화 유형:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>총 파일 수:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>총 저장 공간:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>전체 물리적 경로:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>보관함 암호 설정</translation>
    </message>
    <message>
        <source>Repair vault </source>
        <translation>보관함 복구 </translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>동기화 대상:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>로컬 폴더</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>보관함 폴더</translation>
    </message>
    <message>
        <source>Add a folder to synchronise with</source>
        <translation>동기화할 폴더 추가</translation>
    </message>
    <message>
        <source>Remove the selected peer</source>
        <translation>선택한 동기화 대상 제거</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>동기화할 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with this vault.</source>
        <translation>폴더 %1은(는) 이미 이 보관함과 동기화되어 있습니다.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>동기화 대상을 보관함 폴더에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be removed.</source>
        <translation>동기화 대상을 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>키를 암호화할 새 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>다시 시도하여 암호를 입력하십시오</translation>
    </message>
    <message>
        <source>The password must not begin or end with a blank. Please try again.</source>
        <translation>암호는 공백으로 시작하거나 끝날 수 없습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Please enter the new password again:</source>
        <translation>새 암호를 다시 입력하십시오:</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>보관함 암호를 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault password could not be stored in the vault&apos;s folder. The previous one still applies.</source>
        <translation>보관함 암호를 보관함 폴더에 저장할 수 없습니다. 이전 암호가 계속 적용됩니다.</translation>
    </message>
    <message>
        <source>The vault password was set.</source>
        <translation>보관함 암호가 설정되었습니다.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>복구 진행률</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>인덱스 파일 복구 시작</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;복원 마법사를 시작합니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;이 마법사는 이전 백업에서 현재 데이터를 복원하는 과정을 안내합니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>백업 파일에서 복원할 위치를 선택하고 '다음'을 클릭하여 계속하십시오.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;복원할 백업을 선택하고 '다음'을 클릭하여 계속하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>경과 기간</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;선택한 백업의 암호화 키를 사용할 수 없습니다. &lt;/p&gt;&lt;p&gt;키의 사본이 백업에 있지만 암호로 보호되어 있습니다.&lt;/p&gt;&lt;p&gt;백업을 만들 때 사용하던 암호를 입력하고 '다음'을 클릭하여 계속하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;암호:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;잘못된 암호를 입력했습니다. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;뒤로 돌아가 다시 시도하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;'복원'을 클릭하면 선택한 보관함의 모든 데이터가 백업의 데이터로 바뀝니다.&lt;/p&gt;&lt;p&gt;계속하기 전에 변경이 필요하면 '뒤로'를 클릭하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;백업 데이터를 복원하는 중입니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;사용할 수 있는 다른 백업 파일이 없습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;데이터가 복원되었습니다!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;이제 마법사를 닫고 복원된 데이터에 접근할 수 있습니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - 복원 마법사</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>복원할 보관함 선택</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>목록에 없는 다른 보관함</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1일 전</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>아래에서 복원할 파일을 선택하십시오:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>복원 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (리비전 %2) </translation>
    </message>
    <message>
        <source>The vault file is a link.</source>
        <translation>보관함 파일이 링크입니다.</translation>
    </message>
    <message>
        <source>The revision could not be read whole.</source>
        <translation>리비전을 완전히 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The previous version could not be restored; the file is unchanged.</source>
        <translation>이전 버전을 복원할 수 없습니다. 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault&apos;s index could not be saved.</source>
        <translation>보관함 인덱스를 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Vantrel - New Version Available</source>
        <translation>Vantrel - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Vantrel - Updates configuration</source>
        <translation>Vantrel - 업데이트 설정</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>업데이트를 얼마나 자주 확인하시겠습니까?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>매주 한 번</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>2주마다 한 번</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>매월 한 번</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>지금 업데이트 확인</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1을(를) 사용해 주셔서 감사합니다
%1 %2을(를) 사용하고 있습니다. 현재 사용 가능한 업데이트가 없습니다.
나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source>%1 could not check for updates. Please make sure that you are connected to the internet and try again later.</source>
        <translation>%1에서 업데이트를 확인할 수 없습니다. 인터넷에 연결되어 있는지 확인하고 나중에 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>The download address &quot;%1&quot; is not a secure (https) address.</source>
        <translation>다운로드 주소 &quot;%1&quot;은(는) 안전한 (https) 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>파일 %1을(를) 저장할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The signature of the download is too large.</source>
        <translation>다운로드의 서명이 너무 큽니다.</translation>
    </message>
    <message>
        <source>The download is larger than an update can be.</source>
        <translation>다운로드가 업데이트로 가능한 크기보다 큽니다.</translation>
    </message>
    <message>
        <source>The download was redirected to an address that is not secure.</source>
        <translation>다운로드가 안전하지 않은 주소로 리디렉션되었습니다.</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>다운로드가 너무 많이 리디렉션되었습니다.</translation>
    </message>
</context>
<context>
    <name>UpdateInstaller</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>서명을 다운로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>설치 프로세스에 실패했습니다.</translation>
    </message>
    <message>
        <source>The update holds a link, which is never installed: &quot;%1&quot;</source>
        <translation>업데이트에 링크가 있으며 링크는 설치되지 않습니다: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>&quot;%1&quot;을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the way of the update.</source>
        <translation>&quot;%1&quot;이(가) 업데이트를 방해하고 있습니다.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;을(를) 바꿀 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>지금 파일 동기화를 시작합니다.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>동기화할 파일이 %1개 있습니다.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>버전 관리 정보가 최신 상태입니다.</translation>
    </message>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>버전 관리에서 파일 %1개의 정보를 업데이트해야 합니다.</translation>
    </message>
</context>
<context>
    <name>VTLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>암호 만들기</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>암호를 만드십시오:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>가상 키보드</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>암호를 확인하십시오:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>암호 힌트: (선택 사항)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;암호를 기억하는 데 도움이 되도록 여기에 암호 힌트를 입력할 수 있습니다.&lt;/p&gt;&lt;p&gt;힌트는 보호되지 않은 채 이 컴퓨터에 저장되므로 암호를 알 수 있는 내용이어서는 안 됩니다.&lt;/p&gt;&lt;p&gt;예: 암호가 &lt;b&gt;pondLisbon&lt;/b&gt;이면 힌트는 &lt;b&gt;water&lt;/b&gt;로 할 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>암호 강도:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>암호 권장 사항:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6자보다 길게 사용</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>대문자와 소문자 사용</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>숫자와 영숫자 사용</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>특수 문자 사용 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>VaultFolderRemoval</name>
    <message>
        <source>The vault has no folder.</source>
        <translation>보관함에 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of the file system.</source>
        <translation>폴더 %1은(는) 파일 시스템의 루트입니다.</translation>
    </message>
    <message>
        <source>The folder %1 is your home folder.</source>
        <translation>폴더 %1은(는) 홈 폴더입니다.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of a drive.</source>
        <translation>폴더 %1은(는) 드라이브의 루트입니다.</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>The repair was cancelled. Nothing was changed.</source>
        <translation>복구가 취소되었습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder could not be read completely. Nothing was changed.</source>
        <translation>보관함 폴더를 완전히 읽을 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>No encrypted files were found in the vault&apos;s folder. Nothing was changed.</source>
        <translation>보관함 폴더에서 암호화된 파일을 찾을 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault is in use. Please try again later. Nothing was changed.</source>
        <translation>보관함이 사용 중입니다. 나중에 다시 시도하십시오. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The previous index was kept.</source>
        <translation>복구된 인덱스를 저장할 수 없습니다. 이전 인덱스가 유지되었습니다.</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be written to. Nothing was changed.</source>
        <translation>폴더 %1에 쓸 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The restore was cancelled. Nothing was changed.</source>
        <translation>복원이 취소되었습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely (is the disk full?). Nothing was changed.</source>
        <translation>백업을 완전히 복사할 수 없습니다(디스크가 가득 찼습니까?). 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The key of this backup does not open the vault index it holds. Nothing was changed.</source>
        <translation>이 백업의 키로는 백업에 포함된 보관함 인덱스를 열 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault index in this backup is missing or damaged. Nothing was changed.</source>
        <translation>이 백업의 보관함 인덱스가 없거나 손상되었습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>This vault is no longer in your vault list.</source>
        <translation>이 보관함은 더 이상 보관함 목록에 없습니다.</translation>
    </message>
    <message>
        <source>The folder of vault %1 cannot be found. Connect the drive that holds it and try again.</source>
        <translation>보관함 %1의 폴더를 찾을 수 없습니다. 해당 폴더가 있는 드라이브를 연결하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced (is it in use?). Nothing was changed.</source>
        <translation>보관함 %1의 폴더를 바꿀 수 없습니다(사용 중입니까?). 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced. Nothing was changed.</source>
        <translation>보관함 %1의 폴더를 바꿀 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1). Your vault was left as it was.</source>
        <translation>복원된 보관함을 열 수 없습니다(%1). 보관함은 원래 상태로 유지되었습니다.</translation>
    </message>
    <message>
        <source>The vault was restored, but its index could not be saved.</source>
        <translation>보관함이 복원되었지만 인덱스를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>This backup holds no readable vault version file.</source>
        <translation>이 백업에는 읽을 수 있는 보관함 버전 파일이 없습니다.</translation>
    </message>
    <message>
        <source>This vault is already in your vault list: choose it by its name to restore it.</source>
        <translation>이 보관함은 이미 보관함 목록에 있습니다. 복원하려면 이름으로 선택하십시오.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>보관함을 저장할 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty. Please choose another folder.</source>
        <translation>폴더 %1이(가) 이미 있으며 비어 있지 않습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1).</source>
        <translation>복원된 보관함을 열 수 없습니다(%1).</translation>
    </message>
</context>
<context>
    <name>VaultStatus</name>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, 보관함 보호: %1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% 사용됨)</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (항목 %1개)</translation>
    </message>
    <message>
        <source> (1 item)</source>
        <translation> (항목 1개)</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>가상 키패드</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>일반 텍스트 표시</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>보안 수준</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>실시간</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>dravik_eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>최종 사용자 사용권 계약</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik End User License Agreement&lt;/h3&gt;&lt;p&gt;This agreement covers the Dravik USB flash drive and the software supplied with it.&lt;/p&gt;&lt;p&gt;1. You may use the supplied software with the Dravik flash drive that it came with.&lt;/p&gt;&lt;p&gt;2. Dravik gives no warranty for the software beyond what the law requires, and is not liable for any loss of data.&lt;/p&gt;&lt;p&gt;3. Keep your password safe: files protected with it cannot be recovered without it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik 최종 사용자 사용권 계약&lt;/h3&gt;&lt;p&gt;이 계약은 Dravik USB 플래시 드라이브와 함께 제공되는 소프트웨어에 적용됩니다.&lt;/p&gt;&lt;p&gt;1. 제공된 소프트웨어는 함께 제공된 Dravik 플래시 드라이브와 함께 사용할 수 있습니다.&lt;/p&gt;&lt;p&gt;2. Dravik은 법률에서 요구하는 범위를 넘어 소프트웨어를 보증하지 않으며 데이터 손실에 대해 책임지지 않습니다.&lt;/p&gt;&lt;p&gt;3. 암호를 안전하게 보관하십시오. 암호로 보호된 파일은 암호 없이 복구할 수 없습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>사용권 조항에 동의합니다</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Vantrel&amp;#8482; software for Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The Vantrel&amp;#8482; software on this drive is licensed to you under the Vantrel&amp;#8482; End User License Agreement, supplied with it as part of the Dravik edition.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Dravik용 Vantrel&amp;#8482; 소프트웨어&lt;/b&gt;&lt;/p&gt;&lt;p&gt;이 드라이브의 Vantrel&amp;#8482; 소프트웨어는 Dravik 에디션의 일부로 함께 제공되는 Vantrel&amp;#8482; 최종 사용자 사용권 계약에 따라 귀하에게 사용이 허가됩니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>dravik_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>데이터 보호</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>파일을 보호하는 4가지 방법</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>파일을 기본 화면으로 끌어서 놓기</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>파일을 복사하여 기본 화면에 붙여넣기</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>'파일 추가' 단추를 클릭하여 파일을 찾아 추가</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>데이터 백업을 사용하여 데이터 손실에 대비</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>최종 사용자 사용권 계약</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; 최종 사용자 사용권 계약&lt;/h3&gt;&lt;p&gt;Vantrel&amp;#8482;을 사용하기 전에 다음 조항을 읽으십시오. 아래 확인란을 선택하면 이 조항에 동의하는 것입니다.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482;은 판매되는 것이 아니라 사용이 허가되는 것입니다. 귀하가 소유하거나 관리하는 컴퓨터와 플래시 드라이브에 설치하여 사용할 수 있습니다.&lt;/p&gt;&lt;p&gt;2. 마스터 암호에 대한 책임은 귀하에게 있습니다. 마스터 암호 없이는 보관함의 파일을 복구할 수 없으므로 안전한 곳에 기록해 두고 보관함을 백업해 두십시오.&lt;/p&gt;&lt;p&gt;3. 법률에서 허용하는 경우를 제외하고 이 프로그램을 리버스 엔지니어링하거나 재판매 또는 재배포할 수 없습니다.&lt;/p&gt;&lt;p&gt;4. 이 프로그램은 어떠한 종류의 보증도 없이 &amp;quot;있는 그대로&amp;quot; 제공됩니다. 제작자는 데이터 손실이나 프로그램 사용으로 인한 손해에 대해 책임지지 않습니다.&lt;/p&gt;&lt;p&gt;5. 이 프로그램은 새 버전을 확인하기 위해 제작자의 업데이트 서비스에 연결할 수 있습니다. 파일 내용과 암호는 전송되지 않습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>사용권 조항에 동의합니다</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
</TS>
