<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>軟體授權合約</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>目前大小</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>上次備份</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>全部取消選取</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 - Backup data</source>
        <translation>%1 - 備份資料</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>剛剛</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>The backup was cancelled. Vaults backed up: %1.</source>
        <translation>備份已取消。已備份的保險庫：%1。</translation>
    </message>
    <message>
        <source>The backup of these vaults failed: %1. Their older backups were kept.</source>
        <translation>下列保險庫備份失敗：%1。其舊備份已保留。</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>備份已順利完成。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>輸入您目前的密碼：</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>輸入您的新密碼：</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>確認您的新密碼：</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密碼提示：（選填）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;You can type a password hint here, to help you remember your password. &lt;/p&gt;&lt;p&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/p&gt;&lt;p&gt;enough that nobody can guess your password. &lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;riverOtters&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;您可以在這裡輸入密碼提示，協助您記住密碼。&lt;/p&gt;&lt;p&gt;請挑選一個清楚到足以提醒您、但又夠模糊的&lt;/p&gt;&lt;p&gt;字詞或片語，讓別人無法猜出您的密碼。&lt;/p&gt;&lt;p&gt;範例：若密碼是 &lt;b&gt;riverOtters&lt;/b&gt;，提示可以是 &lt;b&gt;water&lt;/b&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密碼強度：</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>密碼建議：</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用超過 6 個字元</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大寫及小寫字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用數字及英數字元</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字元（#, $, !, %, &amp;&amp;, ^, *）</translation>
    </message>
    <message>
        <source>The password hint must not contain the password. Please choose another hint.</source>
        <translation>密碼提示不可包含密碼。請另選一個提示。</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>確定要刪除這個檔案嗎？</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>不要再詢問這個問題。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CopyProgressWindow</name>
    <message>
        <source>Copy File</source>
        <translation>複製檔案</translation>
    </message>
    <message>
        <source>Copying File &apos;%1&apos;</source>
        <translation>正在複製檔案「%1」</translation>
    </message>
</context>
<context>
    <name>DravikRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>歡迎</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;在現今的數位世界中安心無虞&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;The latest encryption technology now keeps your files in &lt;span style=&quot;color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;. Nobody can reach your private documents, photos or other files if your Dravik USB flash drive is lost or falls into the wrong hands.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;You can back your data up at any time with the included Backup utility.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;最新的加密技術現在會將您的檔案保存在&lt;span style=&quot;color:#00aa00;&quot;&gt;安全的檔案儲存空間&lt;/span&gt;中。即使您的 Dravik USB 隨身碟遺失或落入他人手中，也沒有人能存取您的私人文件、相片或其他檔案。&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;您隨時都可以使用隨附的備份公用程式備份資料。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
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
        <translation>不是一般檔案</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 for vault drives cannot be used.</source>
        <translation>無法使用保險庫磁碟機的資料夾 %1。</translation>
    </message>
    <message>
        <source>No folder for the drive of %1.</source>
        <translation>沒有供 %1 磁碟機使用的資料夾。</translation>
    </message>
    <message>
        <source>FUSE is not available (%1)</source>
        <translation>無法使用 FUSE（%1）</translation>
    </message>
    <message>
        <source>fusermount3 is not installed (package fuse3)</source>
        <translation>未安裝 fusermount3（fuse3 套件）</translation>
    </message>
    <message>
        <source>FUSE could not start</source>
        <translation>FUSE 無法啟動</translation>
    </message>
    <message>
        <source>FUSE could not mount %1</source>
        <translation>FUSE 無法掛接 %1</translation>
    </message>
    <message>
        <source>the NFS mount failed (%1)</source>
        <translation>NFS 掛接失敗（%1）</translation>
    </message>
    <message>
        <source>The vault %1 cannot be shown as a drive: %2. The vault stays open in this window.</source>
        <translation>無法將保險庫 %1 顯示為磁碟機：%2。此保險庫仍會在這個視窗中保持開啟。</translation>
    </message>
    <message>
        <source>only the administrator may mount NFS</source>
        <translation>只有系統管理員可以掛接 NFS</translation>
    </message>
    <message>
        <source>the NFS client is not installed</source>
        <translation>未安裝 NFS 用戶端</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are sent over https only</source>
        <translation>認證資訊只會透過 https 傳送</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>與遠端伺服器的連線已逾時</translation>
    </message>
    <message>
        <source>The reply is larger than expected</source>
        <translation>回應內容大於預期</translation>
    </message>
</context>
<context>
    <name>LocalDrop</name>
    <message>
        <source>Moving file...</source>
        <translation>正在移動檔案...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>正在複製檔案...</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>正在解密項目...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 確認刪除檔案</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>請選擇要將檔案解壓縮到哪個資料夾：</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 選取要加密的檔案</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>無法在這裡新增檔案。</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>要從電腦中完全移除原始檔案嗎？</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>您即將從電腦中安全抹除原始檔案。檔案移除後將無法復原。要繼續嗎？</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>正在複製檔案...</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exist. Would you like to replace the existing file?</source>
        <translation>檔案「%1」已存在。要取代現有的檔案嗎？</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>複製資料夾...</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is exisitng. Would you like to replace the existing folder?</source>
        <translation>資料夾「%1」已存在。要取代現有的資料夾嗎？</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1. It will be saved again shortly.</source>
        <translation>無法將保險庫清單儲存至 %1。稍後會再次儲存。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. It will be saved again shortly.</source>
        <translation>無法儲存保險庫 %1。稍後會再次儲存。</translation>
    </message>
    <message>
        <source>The folder of the vault %1 cannot be reached. The change is kept and saved once the vault&apos;s drive is back.</source>
        <translation>無法存取保險庫 %1 的資料夾。變更已保留，待保險庫所在的磁碟機恢復連線後就會儲存。</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>由於使用中的 USB 磁碟機已被移除，%1 無法繼續執行。請按「確定」結束 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n vault(s) could not be loaded from the drive that was attached.</source>
        <translation>
            <numerusform>無法從連接的磁碟機載入 %n 個保險庫。</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>您的密碼不正確。請再試一次。</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>您已超過登入嘗試次數上限（10 次）。必須等候 1 分鐘才能再次嘗試登入。</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>讀取檔案系統檔案失敗（err=%1）</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>您隨身碟上的保險庫遺失了，要建立新的保險庫嗎？</translation>
    </message>
    <message>
        <source>Failure writing the filesystems file. Please try again.</source>
        <translation>寫入檔案系統檔案失敗。請再試一次。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保險庫結構。本程式無法繼續執行。</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>密碼提示</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>已有相同名稱的保險庫。請指定其他保險庫名稱，然後再試一次。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as the name of a vault. Please choose a folder with another name.</source>
        <translation>「%1」無法當作保險庫名稱。請選擇其他名稱的資料夾。</translation>
    </message>
    <message>
        <source>The selected folder already holds a vault. Use &quot;Add Existing Vault&quot; to add it.</source>
        <translation>選取的資料夾中已有保險庫。請使用「新增現有保險庫」將其加入。</translation>
    </message>
    <message>
        <source>A vault cannot be made in the program&apos;s settings folder.</source>
        <translation>無法在程式的設定資料夾中建立保險庫。</translation>
    </message>
    <message>
        <source>The selected folder lies inside the vault &quot;%1&quot; or holds it. Please choose another folder.</source>
        <translation>選取的資料夾位於保險庫「%1」之內，或包含該保險庫。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>請選取新保險庫的位置：</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>無法建立資料夾「%1」。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. The vault was not created.</source>
        <translation>無法寫入保險庫結構。未建立保險庫。</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written. The vault was not created.</source>
        <translation>無法寫入新保險庫的金鑰檔。未建立保險庫。</translation>
    </message>
    <message>
        <source>The list of your vaults could not be written. The vault was not created.</source>
        <translation>無法寫入您的保險庫清單。未建立保險庫。</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>請選擇現有保險庫所在的資料夾：</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>選取的資料夾中沒有保險庫。</translation>
    </message>
    <message>
        <source>A vault with the same name already exists.</source>
        <translation>已有相同名稱的保險庫。</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>請輸入新名稱</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>輸入密碼以解除鎖定保險庫：</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>請再試一次並輸入密碼</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read.</source>
        <translation>無法讀取此保險庫的金鑰檔。</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>此密碼不是這個保險庫的正確密碼。要再試一次嗎？</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read (err=%1).</source>
        <translation>無法讀取此保險庫的索引（err=%1）。</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read.</source>
        <translation>無法讀取此保險庫的索引。</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>無法新增此保險庫。錯誤訊息：%1</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>您的 %1 密碼已到期。建議您經常變更密碼，以確保最高等級的安全性。要立即變更嗎？</translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - 變更密碼</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>輸入的目前密碼無效。請再試一次。</translation>
    </message>
    <message>
        <source>Your password could not be changed, because the list of your vaults could not be written. Your current password stays valid.</source>
        <translation>無法變更密碼，因為無法寫入您的保險庫清單。您目前的密碼仍然有效。</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>選取的檔案已解壓縮至：[%1]</translation>
    </message>
    <message>
        <source>Not all selected files could be extracted to: [%1]</source>
        <translation>並非所有選取的檔案都能解壓縮至：[%1]</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>已啟用記錄功能。記錄檔將建立於：
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 已在執行中。</translation>
    </message>
    <message>
        <source>The temporary folder for opened files cannot be used:
%1</source>
        <translation>無法使用開啟檔案用的暫存資料夾：
%1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>確定要移除選取的保險庫嗎？</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>選取的項目不是保險庫。</translation>
    </message>
    <message>
        <source>The vault cannot be disconnected while files are being transferred.</source>
        <translation>傳輸檔案期間無法中斷保險庫連線。</translation>
    </message>
    <message>
        <source>The key file of the vault %1 cannot be written, so the vault could not be added again later. It stays connected.</source>
        <translation>無法寫入保險庫 %1 的金鑰檔，因此日後將無法再次新增此保險庫。它會維持連線狀態。</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 使用方式</translation>
    </message>
    <message>
        <source>No valid installation of Vantrel detected. Would you like to register a device now?</source>
        <translation>偵測不到有效的 Vantrel 安裝。要立即註冊裝置嗎？</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - 註冊</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>無法載入此保險庫，它可能位於另一部電腦上，或原始保險庫檔案已遭手動移除。</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>載入保險庫</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>可以存取保險庫的位置，但無法載入保險庫。要嘗試修復保險庫嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>無法載入此保險庫，它可能位於另一部電腦上，或原始保險庫檔案已遭手動移除。錯誤訊息：%1</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: the private folder for opened files cannot be used.</source>
        <translation>無法開啟檔案 [%1]：無法使用開啟檔案用的私人資料夾。</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>此檔案已開啟或正在使用中。錯誤訊息：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or a program launcher. Opening it starts it. Do you want to open it?</source>
        <translation>「%1」是程式或程式啟動器。開啟它就會執行該程式。要開啟嗎？</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened: the desktop&apos;s program for opening documents (xdg-open) could not be started.</source>
        <translation>無法開啟文件 [%1]：無法啟動桌面環境用來開啟文件的程式（xdg-open）。</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>未指定開啟文件 [%1] 的預設應用程式</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop);;All files (*)</source>
        <translation>應用程式檔案 (*.desktop);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>The folder to add to is no longer available.</source>
        <translation>要加入檔案的資料夾已無法使用。</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>備份位置中沒有任何備份檔</translation>
    </message>
    <message>
        <source>The vault was restored, but the list of vaults could not be saved. It will be saved again shortly.</source>
        <translation>保險庫已還原，但無法儲存保險庫清單。稍後會再次儲存。</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>您的保險庫沒有任何資料，因此沒有可備份的內容。</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>保險庫 %1 不存在。</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>正在備份...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>備份已順利完成。</translation>
    </message>
    <message>
        <source>The backup was cancelled. Your older backups were kept.</source>
        <translation>備份已取消。您的舊備份已保留。</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed (is the disk full?). Your older backups were kept.</source>
        <translation>保險庫 %1 備份失敗（磁碟是否已滿？）。您的舊備份已保留。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be copied or cut because its name or the name of a folder above it holds the character |. Rename it first.</source>
        <translation>無法複製或剪下「%1」，因為其名稱或上層資料夾的名稱含有字元 |。請先將其重新命名。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有相同名稱的檔案。要取代它嗎？</translation>
    </message>
    <message>
        <source>Items can only be copied or moved between vaults that have the same password and encryption method. These items were left where they are:
%1</source>
        <translation>只能在密碼與加密方式相同的保險庫之間複製或移動項目。下列項目仍留在原處：
%1</translation>
    </message>
    <message>
        <source>These items could not be moved:
%1</source>
        <translation>無法移動下列項目：
%1</translation>
    </message>
    <message>
        <source>These items could not be copied:
%1</source>
        <translation>無法複製下列項目：
%1</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>正在移動項目...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>正在複製項目...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>正在移動項目...</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>確定要刪除選取的項目嗎？</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>您選擇了刪除名為 [%1] 的保險庫。此保險庫中的所有檔案也會一併刪除。要繼續嗎？</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>請輸入新資料夾的名稱：                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>無法建立目錄「%1」</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>您無法在這裡建立資料夾。</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>資料夾 %1 含有並非所有平台都允許的字元。</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>已有相同名稱的資料夾。請指定其他資料夾名稱，然後再試一次。</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>確定要移除選取的資料夾嗎？</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>選取的項目不是資料夾。</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>請輸入新名稱：                                        </translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>檔名 %1 含有並非所有平台都允許的字元。</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>已有相同名稱的項目。請再試一次。</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>應用程式無法重新命名檔案</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>確定要永久刪除這個資料夾嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>確定要永久刪除這個檔案嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>確定要永久刪除這 %1 個項目嗎？</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be opened:
%2</source>
        <translation>無法開啟保險庫「%1」：
%2</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>副檔名將會變更。確定要重新命名嗎？</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>請選擇要與此資料夾同步的資料夾：</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with %2.</source>
        <translation>資料夾 %1 已與 %2 同步。</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>無法將同步對象儲存在保險庫的資料夾中。</translation>
    </message>
    <message>
        <source>The vault %1 is not mounted as a drive.</source>
        <translation>保險庫 %1 未掛接為磁碟機。</translation>
    </message>
    <message>
        <source>The file manager could not be started.</source>
        <translation>無法啟動檔案管理員。</translation>
    </message>
    <message>
        <source>The web browser could not be started. The support page is %1</source>
        <translation>無法啟動網頁瀏覽器。支援頁面為 %1</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 關於</translation>
    </message>
    <message>
        <source>Please wait until the current transfer of files has finished.</source>
        <translation>請等候目前的檔案傳輸完成。</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>正在檢查更新... 請稍候</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - 有新版本可用</translation>
    </message>
    <message>
        <source>%1 - Update Configuration</source>
        <translation>%1 - 更新設定</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗：%1</translation>
    </message>
    <message>
        <source>Downloading the update...</source>
        <translation>正在下載更新...</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>下載簽章驗證失敗。</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>應用程式更新失敗。</translation>
    </message>
    <message>
        <source>The update was downloaded and checked, but %1 is installed in a folder that it cannot change (&quot;%2&quot;). Please install the update with your system&apos;s software tools.</source>
        <translation>更新已下載並通過檢查，但 %1 安裝在它無法變更的資料夾中（「%2」）。請使用系統的軟體管理工具安裝更新。</translation>
    </message>
    <message>
        <source>The update has been installed. %1 will now close; start it again to use the new version.</source>
        <translation>更新已安裝。%1 即將關閉；請重新啟動以使用新版本。</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[選取語言]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>輸入您的密碼</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>我的保險庫</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>主工具列</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>新增保險庫</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>新增隨身碟</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>新增現有保險庫</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>中斷保險庫連線</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>將檔案儲存至...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>移至資料夾...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步處理</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>新增同步對象</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>備份保險庫資料</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>還原保險庫資料</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>選項...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>取得線上支援</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>版本控制</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>回到首頁</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>顯示先前的版本</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>備份保險庫</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>移除資料夾</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>極佳</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>建立日期</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>在這裡新增保險庫</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>在這裡新增檔案或建立資料夾</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>密碼不相符</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 虛擬鍵盤</translation>
    </message>
    <message>
        <source>The vault index is damaged.</source>
        <translation>保險庫索引已損毀。</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>項目名稱重複。</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>隨身碟</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 是 </translation>
    </message>
    <message>
        <source> No </source>
        <translation> 否 </translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>正在移動項目...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>正在複製項目...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>正在處理項目...</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>New Flash Drive</source>
        <translation>新增隨身碟</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>歡迎使用新裝置精靈。

此精靈將引導您完成設定新的獨立隨身碟的程序。
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>請從下列清單中選取一個 USB 磁碟機 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬體 ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Vantrel is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Vantrel 正在下載資料並複製到您的 USB 隨身碟，讓它可以攜帶使用。此程序可能需要幾分鐘</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>正在下載安裝檔案</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>正在將資料複製到隨身碟</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>裝置設定成功！

您現在可以關閉此精靈並移除裝置。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand alone flash drive.
</source>
        <translation>歡迎使用新裝置精靈。

此精靈將引導您完成設定新的獨立隨身碟的程序。
</translation>
    </message>
    <message>
        <source>Please drag a flash drive onto the area below:</source>
        <translation>請將隨身碟拖曳到下方區域：</translation>
    </message>
    <message>
        <source>This flash drive has already been set up for %1: it holds its settings. Nothing on the drive has been changed.</source>
        <translation>此隨身碟已為 %1 設定過：其中存有它的設定。磁碟機上的內容皆未變更。</translation>
    </message>
    <message>
        <source>This flash drive already holds a vault in &quot;%1&quot;. It has been left as it is; use Add Existing Vault to open it.</source>
        <translation>此隨身碟已在「%1」中存有保險庫。它維持原狀；請使用「新增現有保險庫」開啟它。</translation>
    </message>
    <message>
        <source>The download address of the portable program is not valid.</source>
        <translation>可攜式程式的下載位址無效。</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>下載的套件中沒有可複製到隨身碟的程式。</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive. Please make sure that the drive has enough free space and is not write-protected, then try again.

%1</source>
        <translation>無法將可攜式程式完整複製到隨身碟。請確認磁碟機有足夠的可用空間且未受防寫保護，然後再試一次。

%1</translation>
    </message>
    <message>
        <source>The settings cannot be written to the flash drive. Please make sure that the drive can be written to, then try again.</source>
        <translation>無法將設定寫入隨身碟。請確認磁碟機可以寫入，然後再試一次。</translation>
    </message>
    <message>
        <source>The vault could not be created on the flash drive.</source>
        <translation>無法在隨身碟上建立保險庫。</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>無法將保險庫清單儲存在「%1」中。請確認磁碟機已插入且可以寫入，然後再試一次。</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the folder can be written to, then try again.</source>
        <translation>無法將保險庫清單儲存在「%1」中。請確認該資料夾可以寫入，然後再試一次。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>「%1」中已有保險庫。它維持原狀。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保險庫結構。本程式無法繼續執行。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>逾時</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>應用程式逾時</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>逾時（分鐘）：</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 停用逾時</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>密碼到期</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>到期天數：</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>刪除檔案時確認</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>還原為預設值</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>偏好的加密方式：</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 位元</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 位元</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 位元</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 位元</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>備份選項</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>備份位置</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>應用程式資料</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>我的文件</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>備份保留</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>啟用自動備份保留</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>保留的備份數量：</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>掛接選項</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>掛接位置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>啟用此選項後，使用者可以變更個別保險庫的密碼。</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>啟用個別保險庫密碼選項</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自動啟動</translation>
    </message>
    <message>
        <source>Startup on login</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自動登入</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>重設記住的密碼</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>您必須重新啟動應用程式，這些變更才會生效</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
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
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;請等候備份完成後，再結束程式或退出隨身碟。備份所需的時間取決於保險庫中儲存的資料量，最多可能需要幾分鐘。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>選取目標資料夾：</translation>
    </message>
</context>
<context>
    <name>QELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>無法開啟檔案以供讀取 %1
錯誤：%2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>無法開啟檔案以供寫入 %1
錯誤：%2</translation>
    </message>
    <message>
        <source>The destination is a link</source>
        <translation>目的地是一個連結</translation>
    </message>
</context>
<context>
    <name>QELFile</name>
    <message>
        <source>File without a container.</source>
        <translation>檔案沒有所屬的容器。</translation>
    </message>
    <message>
        <source>Invalid file name.</source>
        <translation>檔名無效。</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>檔案 %1 不存在</translation>
    </message>
    <message>
        <source>Encryption failed.</source>
        <translation>加密失敗。</translation>
    </message>
    <message>
        <source>Invalid Crypto Worker.</source>
        <translation>加密工作執行緒無效。</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>加密的檔案不存在。</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>檔案 [%1] 已被鎖定。
請關閉鎖定該檔案的應用程式，然後再試一次。</translation>
    </message>
    <message>
        <source>Decryption failed.</source>
        <translation>解密失敗。</translation>
    </message>
    <message>
        <source>Another file is being encrypted or decrypted.</source>
        <translation>另一個檔案正在加密或解密中。</translation>
    </message>
</context>
<context>
    <name>QELKey</name>
    <message>
        <source>The password contains characters that cannot be used in a password. Please use only letters, digits and signs of Western European languages.</source>
        <translation>密碼含有不能用於密碼的字元。請只使用西歐語言的字母、數字及符號。</translation>
    </message>
</context>
<context>
    <name>QELProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>預估剩餘時間：0.00 分鐘</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>預估剩餘時間：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小時</translation>
    </message>
</context>
<context>
    <name>QELRegister</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>· Welcome</source>
        <translation>· 歡迎</translation>
    </message>
    <message>
        <source>. Choose device</source>
        <translation>. 選擇裝置</translation>
    </message>
    <message>
        <source>· Create a password </source>
        <translation>· 建立密碼 </translation>
    </message>
    <message>
        <source>. Configuring</source>
        <translation>. 設定中</translation>
    </message>
    <message>
        <source>· Complete</source>
        <translation>· 完成</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; 使用者授權合約&lt;/h3&gt;&lt;p&gt;使用 Vantrel&amp;#8482; 前，請先閱讀下列條款。勾選下方的核取方塊即表示您同意這些條款。&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; 係授權使用，而非出售。您可以在您擁有或控制的電腦及隨身碟上安裝並使用本軟體。&lt;/p&gt;&lt;p&gt;2. 您須自行負責保管主密碼。沒有主密碼，保險庫中的檔案將無法復原：請妥善記下主密碼，並備份您的保險庫。&lt;/p&gt;&lt;p&gt;3. 除法律允許的範圍外，您不得對本程式進行反向工程、轉售或再散布。&lt;/p&gt;&lt;p&gt;4. 本程式係依「現狀」提供，不提供任何形式的擔保。對於因使用本程式而導致的任何資料遺失或損害，製造商概不負責。&lt;/p&gt;&lt;p&gt;5. 本程式可能會連線至製造商的更新服務以檢查新版本。不會傳送任何檔案內容或密碼。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>我接受授權條款</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Welcome to Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Thank you for choosing Vantrel&amp;#8482; data protection software, the smart way to protect your private digitall files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;歡迎使用 Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;感謝您選擇 Vantrel&amp;#8482; 資料保護軟體，這是保護您私人數位檔案的聰明方式。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>安裝在這部電腦上</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>主機名稱：</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>安裝在這個隨身碟上</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below</source>
        <translation>請從下列清單中選取一個 USB 磁碟機</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬體 ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Create Password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;建立密碼&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>建立您的密碼：</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>確認您的密碼：</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密碼提示：（選填）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您可以在這裡輸入密碼提示，協助您記住密碼。&lt;/p&gt;&lt;p&gt;提示會以未受保護的方式儲存在這部電腦上，因此絕對不能洩漏您的密碼。&lt;/p&gt;&lt;p&gt;範例：若密碼是 &lt;b&gt;pondLisbon&lt;/b&gt;，提示可以是 &lt;b&gt;water&lt;/b&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密碼強度：</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用超過 6 個字元</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大寫及小寫字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用數字及英數字元</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字元（#, $, !, %, &amp;&amp;, ^, *）</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>設定完成</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Your vault and settings are ready on the flash drive. The portable program was not copied onto the drive: open the drive&apos;s vault with Vantrel on this computer.</source>
        <translation>您的保險庫和設定已在隨身碟上準備就緒。可攜式程式未複製到磁碟機上：請在這部電腦上以 Vantrel 開啟該磁碟機的保險庫。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保險庫結構。本程式無法繼續執行。</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>無法將保險庫清單儲存在「%1」中。請確認磁碟機已插入且可以寫入，然後再試一次。</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>輸入密碼以解除鎖定保險庫：</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>此密碼不是這個保險庫的正確密碼。要再試一次嗎？</translation>
    </message>
    <message>
        <source>The vault in &quot;%1&quot; cannot be opened.</source>
        <translation>無法開啟「%1」中的保險庫。</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>您的電腦上已有保險庫。要使用該保險庫嗎？</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>隨身碟上已有保險庫。要使用該保險庫嗎？</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>密碼長度至少須為六個字元。請確認輸入正確。</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>兩次輸入的密碼不相符。請確認兩者都輸入正確。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>「%1」中已有保險庫。它維持原狀。</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Please make sure that the folder can be written to, then try again.</source>
        <translation>無法寫入設定檔。請確認該資料夾可以寫入，然後再試一次。</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>下載的套件中沒有可複製到隨身碟的程式。</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive:
%1</source>
        <translation>無法將可攜式程式完整複製到隨身碟：
%1</translation>
    </message>
</context>
<context>
    <name>QELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>同步處理</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>同步處理進度：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同步處理</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - 檔案刪除確認</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>下列檔案將被永久刪除。要繼續嗎？
若繼續，將無法復原此檔案。

 %1</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修復已順利完成。</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>同步處理已順利完成。</translation>
    </message>
    <message>
        <source>Synchronization finished with problems:

%1</source>
        <translation>同步處理已完成，但發生問題：

%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>不要刪除</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>記住我的選擇，不要再詢問</translation>
    </message>
</context>
<context>
    <name>QELTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>完成！</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>進行中</translation>
    </message>
</context>
<context>
    <name>QELView</name>
    <message>
        <source>Cannot write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
</context>
<context>
    <name>QelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>加密類型：</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>檔案總數：</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>儲存空間總計：</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>完整實體路徑：</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>設定保險庫密碼</translation>
    </message>
    <message>
        <source>Repair vault </source>
        <translation>修復保險庫 </translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步處理</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>同步對象：</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>本機資料夾</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>保險庫資料夾</translation>
    </message>
    <message>
        <source>Add a folder to synchronise with</source>
        <translation>新增要同步的資料夾</translation>
    </message>
    <message>
        <source>Remove the selected peer</source>
        <translation>移除選取的同步對象</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步處理</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>請選擇要同步的資料夾：</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with this vault.</source>
        <translation>資料夾 %1 已與此保險庫同步。</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>無法將同步對象儲存在保險庫的資料夾中。</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be removed.</source>
        <translation>無法移除同步對象。</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>請輸入用來加密金鑰的新密碼：</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>請再試一次並輸入密碼</translation>
    </message>
    <message>
        <source>The password must not begin or end with a blank. Please try again.</source>
        <translation>密碼的開頭或結尾不可為空格。請再試一次。</translation>
    </message>
    <message>
        <source>Please enter the new password again:</source>
        <translation>請再次輸入新密碼：</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>無法設定保險庫密碼。</translation>
    </message>
    <message>
        <source>The vault password could not be stored in the vault&apos;s folder. The previous one still applies.</source>
        <translation>無法將保險庫密碼儲存在保險庫的資料夾中。先前的密碼仍然適用。</translation>
    </message>
    <message>
        <source>The vault password was set.</source>
        <translation>已設定保險庫密碼。</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>修復進度</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>開始修復索引檔</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;歡迎使用還原精靈。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;此精靈將引導您完成從先前的備份還原目前資料的程序。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>請選擇要從備份檔還原的位置，然後按一下「下一步」繼續。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;請選取要還原的備份，然後按一下「下一步」繼續。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>經過時間</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;無法取得所選備份的加密金鑰。&lt;/p&gt;&lt;p&gt;備份中有一份金鑰的複本，但受到密碼保護。&lt;/p&gt;&lt;p&gt;請輸入建立備份時所使用的密碼，然後按一下「下一步」繼續。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;密碼：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您輸入的密碼不正確。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;請返回並再試一次。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;按一下「還原」後，所選保險庫中的所有資料都會被備份中的資料取代。&lt;/p&gt;&lt;p&gt;若需要在繼續之前進行任何變更，請按一下「上一步」。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;正在還原備份資料。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;沒有其他可用的備份檔。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;資料還原成功！&lt;br/&gt;&lt;/p&gt;&lt;p&gt;您現在可以關閉此精靈並存取還原的資料。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - 還原精靈</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>選取要還原的保險庫</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>其他未列出的保險庫</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>在下方選取要還原的檔案：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>還原 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1（修訂版本 %2） </translation>
    </message>
    <message>
        <source>The vault file is a link.</source>
        <translation>保險庫檔案是一個連結。</translation>
    </message>
    <message>
        <source>The revision could not be read whole.</source>
        <translation>無法完整讀取該修訂版本。</translation>
    </message>
    <message>
        <source>The previous version could not be restored; the file is unchanged.</source>
        <translation>無法還原先前的版本；檔案未變更。</translation>
    </message>
    <message>
        <source>The vault&apos;s index could not be saved.</source>
        <translation>無法儲存保險庫的索引。</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Vantrel - New Version Available</source>
        <translation>Vantrel - 有新版本可用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Vantrel - Updates configuration</source>
        <translation>Vantrel - 更新設定</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>您希望多久檢查一次更新？</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>每週一次</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>每兩週一次</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>每月一次</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即檢查更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>感謝您使用 %1
您目前使用的是 %1 %2。目前沒有可用的更新。
請稍後再試。</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - 有新版本可用</translation>
    </message>
    <message>
        <source>%1 could not check for updates. Please make sure that you are connected to the internet and try again later.</source>
        <translation>%1 無法檢查更新。請確認您已連上網際網路，然後稍後再試。</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>The download address &quot;%1&quot; is not a secure (https) address.</source>
        <translation>下載位址「%1」不是安全的（https）位址。</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>無法儲存檔案 %1：%2。</translation>
    </message>
    <message>
        <source>The signature of the download is too large.</source>
        <translation>下載的簽章過大。</translation>
    </message>
    <message>
        <source>The download is larger than an update can be.</source>
        <translation>下載內容超過更新可能的大小。</translation>
    </message>
    <message>
        <source>The download was redirected to an address that is not secure.</source>
        <translation>下載被重新導向至不安全的位址。</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>下載被重新導向的次數過多。</translation>
    </message>
</context>
<context>
    <name>UpdateInstaller</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>無法讀取「%1」：%2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>無法寫入「%1」：%2</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>下載簽章驗證失敗。</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>安裝程序失敗。</translation>
    </message>
    <message>
        <source>The update holds a link, which is never installed: &quot;%1&quot;</source>
        <translation>更新中含有連結，連結一律不會安裝：「%1」</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>無法讀取「%1」</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the way of the update.</source>
        <translation>「%1」妨礙了更新。</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>無法取代「%1」：%2</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>立即開始同步處理檔案。</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>有 %1 個檔案需要同步處理。</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>版本資訊已是最新狀態。</translation>
    </message>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>版本控制需要更新 %1 個檔案的資訊。</translation>
    </message>
</context>
<context>
    <name>VTLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>建立密碼</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>建立您的密碼：</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>確認您的密碼：</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密碼提示：（選填）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您可以在這裡輸入密碼提示，協助您記住密碼。&lt;/p&gt;&lt;p&gt;提示會以未受保護的方式儲存在這部電腦上，因此絕對不能洩漏您的密碼。&lt;/p&gt;&lt;p&gt;範例：若密碼是 &lt;b&gt;pondLisbon&lt;/b&gt;，提示可以是 &lt;b&gt;water&lt;/b&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密碼強度：</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>密碼建議：</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用超過 6 個字元</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大寫及小寫字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用數字及英數字元</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字元（#, $, !, %, &amp;&amp;, ^, *）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>VaultFolderRemoval</name>
    <message>
        <source>The vault has no folder.</source>
        <translation>此保險庫沒有資料夾。</translation>
    </message>
    <message>
        <source>The folder %1 is the root of the file system.</source>
        <translation>資料夾 %1 是檔案系統的根目錄。</translation>
    </message>
    <message>
        <source>The folder %1 is your home folder.</source>
        <translation>資料夾 %1 是您的家目錄。</translation>
    </message>
    <message>
        <source>The folder %1 is the root of a drive.</source>
        <translation>資料夾 %1 是磁碟機的根目錄。</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>The repair was cancelled. Nothing was changed.</source>
        <translation>修復已取消。未做任何變更。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder could not be read completely. Nothing was changed.</source>
        <translation>無法完整讀取保險庫的資料夾。未做任何變更。</translation>
    </message>
    <message>
        <source>No encrypted files were found in the vault&apos;s folder. Nothing was changed.</source>
        <translation>在保險庫的資料夾中找不到加密檔案。未做任何變更。</translation>
    </message>
    <message>
        <source>The vault is in use. Please try again later. Nothing was changed.</source>
        <translation>保險庫正在使用中。請稍後再試。未做任何變更。</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The previous index was kept.</source>
        <translation>無法儲存修復後的索引。已保留先前的索引。</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be written to. Nothing was changed.</source>
        <translation>無法寫入資料夾 %1。未做任何變更。</translation>
    </message>
    <message>
        <source>The restore was cancelled. Nothing was changed.</source>
        <translation>還原已取消。未做任何變更。</translation>
    </message>
    <message>
        <source>The backup could not be copied completely (is the disk full?). Nothing was changed.</source>
        <translation>無法完整複製備份（磁碟是否已滿？）。未做任何變更。</translation>
    </message>
    <message>
        <source>The key of this backup does not open the vault index it holds. Nothing was changed.</source>
        <translation>此備份的金鑰無法開啟其中的保險庫索引。未做任何變更。</translation>
    </message>
    <message>
        <source>The vault index in this backup is missing or damaged. Nothing was changed.</source>
        <translation>此備份中的保險庫索引遺失或已損毀。未做任何變更。</translation>
    </message>
    <message>
        <source>This vault is no longer in your vault list.</source>
        <translation>此保險庫已不在您的保險庫清單中。</translation>
    </message>
    <message>
        <source>The folder of vault %1 cannot be found. Connect the drive that holds it and try again.</source>
        <translation>找不到保險庫 %1 的資料夾。請連接存放它的磁碟機，然後再試一次。</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced (is it in use?). Nothing was changed.</source>
        <translation>無法取代保險庫 %1 的資料夾（是否正在使用中？）。未做任何變更。</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced. Nothing was changed.</source>
        <translation>無法取代保險庫 %1 的資料夾。未做任何變更。</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1). Your vault was left as it was.</source>
        <translation>無法開啟還原的保險庫（%1）。您的保險庫維持原狀。</translation>
    </message>
    <message>
        <source>The vault was restored, but its index could not be saved.</source>
        <translation>保險庫已還原，但無法儲存其索引。</translation>
    </message>
    <message>
        <source>This backup holds no readable vault version file.</source>
        <translation>此備份中沒有可讀取的保險庫版本檔。</translation>
    </message>
    <message>
        <source>This vault is already in your vault list: choose it by its name to restore it.</source>
        <translation>此保險庫已在您的保險庫清單中：請依名稱選擇它來進行還原。</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>請選擇要儲存保險庫的資料夾。</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty. Please choose another folder.</source>
        <translation>資料夾 %1 已存在且不是空的。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1).</source>
        <translation>無法開啟還原的保險庫（%1）。</translation>
    </message>
</context>
<context>
    <name>VaultStatus</name>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>，保險庫保護：%1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> （已使用 %1%）</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> （%1 個項目）</translation>
    </message>
    <message>
        <source> (1 item)</source>
        <translation> （1 個項目）</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>顯示純文字</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>安全性等級</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>即時</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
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
        <translation>重設</translation>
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
        <translation>使用者授權合約</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik End User License Agreement&lt;/h3&gt;&lt;p&gt;This agreement covers the Dravik USB flash drive and the software supplied with it.&lt;/p&gt;&lt;p&gt;1. You may use the supplied software with the Dravik flash drive that it came with.&lt;/p&gt;&lt;p&gt;2. Dravik gives no warranty for the software beyond what the law requires, and is not liable for any loss of data.&lt;/p&gt;&lt;p&gt;3. Keep your password safe: files protected with it cannot be recovered without it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik 使用者授權合約&lt;/h3&gt;&lt;p&gt;本合約適用於 Dravik USB 隨身碟及其隨附的軟體。&lt;/p&gt;&lt;p&gt;1. 您可以將隨附的軟體與其所附的 Dravik 隨身碟搭配使用。&lt;/p&gt;&lt;p&gt;2. 除法律要求外，Dravik 不對軟體提供任何擔保，亦不對任何資料遺失負責。&lt;/p&gt;&lt;p&gt;3. 請妥善保管您的密碼：受密碼保護的檔案在沒有密碼的情況下將無法復原。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>我接受授權條款</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Vantrel&amp;#8482; software for Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The Vantrel&amp;#8482; software on this drive is licensed to you under the Vantrel&amp;#8482; End User License Agreement, supplied with it as part of the Dravik edition.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Dravik 專用的 Vantrel&amp;#8482; 軟體&lt;/b&gt;&lt;/p&gt;&lt;p&gt;此磁碟機上的 Vantrel&amp;#8482; 軟體係依據 Vantrel&amp;#8482; 使用者授權合約授權給您使用，該合約作為 Dravik 版本的一部分隨附提供。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>dravik_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>資料保護</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>保護檔案的 4 種方式</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>將檔案拖放到主畫面</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>將檔案複製並貼上到主畫面</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>按一下「新增檔案」按鈕以瀏覽並新增檔案</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>使用「備份資料」防止資料遺失</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不要再顯示</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>使用者授權合約</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; 使用者授權合約&lt;/h3&gt;&lt;p&gt;使用 Vantrel&amp;#8482; 前，請先閱讀下列條款。勾選下方的核取方塊即表示您同意這些條款。&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; 係授權使用，而非出售。您可以在您擁有或控制的電腦及隨身碟上安裝並使用本軟體。&lt;/p&gt;&lt;p&gt;2. 您須自行負責保管主密碼。沒有主密碼，保險庫中的檔案將無法復原：請妥善記下主密碼，並備份您的保險庫。&lt;/p&gt;&lt;p&gt;3. 除法律允許的範圍外，您不得對本程式進行反向工程、轉售或再散布。&lt;/p&gt;&lt;p&gt;4. 本程式係依「現狀」提供，不提供任何形式的擔保。對於因使用本程式而導致的任何資料遺失或損害，製造商概不負責。&lt;/p&gt;&lt;p&gt;5. 本程式可能會連線至製造商的更新服務以檢查新版本。不會傳送任何檔案內容或密碼。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>我接受授權條款</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
</TS>
