<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>ソフトウェア使用許諾契約</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>現在のサイズ</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>前回のバックアップ</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 - Backup data</source>
        <translation>%1 - データのバックアップ</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 日前</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>The backup was cancelled. Vaults backed up: %1.</source>
        <translation>バックアップはキャンセルされました。バックアップ済みの保管庫: %1。</translation>
    </message>
    <message>
        <source>The backup of these vaults failed: %1. Their older backups were kept.</source>
        <translation>次の保管庫のバックアップに失敗しました: %1。以前のバックアップは保持されています。</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>バックアップが正常に完了しました。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>現在のパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>仮想キーボード</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>新しいパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>新しいパスワードを確認してください:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>パスワードのヒント: (任意)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;You can type a password hint here, to help you remember your password. &lt;/p&gt;&lt;p&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/p&gt;&lt;p&gt;enough that nobody can guess your password. &lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;riverOtters&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;パスワードを思い出しやすくするためのヒントをここに入力できます。&lt;/p&gt;&lt;p&gt;思い出すきっかけになる程度には明確で、&lt;/p&gt;&lt;p&gt;他人にはパスワードを推測できない程度にあいまいな言葉や語句を選んでください。&lt;/p&gt;&lt;p&gt;例: パスワードが &lt;b&gt;riverOtters&lt;/b&gt; の場合、ヒントは &lt;b&gt;water&lt;/b&gt; などにできます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>パスワードの強度:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>パスワードの推奨事項:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6 文字より長くする</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>大文字と小文字を使用する</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>数字と英数字を使用する</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>特殊文字を使用する (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint must not contain the password. Please choose another hint.</source>
        <translation>パスワードのヒントにパスワードを含めることはできません。別のヒントを選んでください。</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>このファイルを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>今後この確認を表示しない。</translation>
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
    <name>CopyProgressWindow</name>
    <message>
        <source>Copy File</source>
        <translation>ファイルのコピー</translation>
    </message>
    <message>
        <source>Copying File &apos;%1&apos;</source>
        <translation>ファイル「%1」をコピーしています</translation>
    </message>
</context>
<context>
    <name>DravikRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;今日のデジタル社会に安心を&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;The latest encryption technology now keeps your files in &lt;span style=&quot;color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;. Nobody can reach your private documents, photos or other files if your Dravik USB flash drive is lost or falls into the wrong hands.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;You can back your data up at any time with the included Backup utility.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;最新の暗号化技術により、ファイルは&lt;span style=&quot;color:#00aa00;&quot;&gt;安全なファイル保管庫&lt;/span&gt;で守られます。Dravik USB フラッシュドライブを紛失したり他人の手に渡ったりしても、個人の文書、写真、その他のファイルに誰もアクセスできません。&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;付属のバックアップユーティリティで、いつでもデータをバックアップできます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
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
        <translation>通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 for vault drives cannot be used.</source>
        <translation>保管庫ドライブ用のフォルダー %1 を使用できません。</translation>
    </message>
    <message>
        <source>No folder for the drive of %1.</source>
        <translation>%1 のドライブ用のフォルダーがありません。</translation>
    </message>
    <message>
        <source>FUSE is not available (%1)</source>
        <translation>FUSE を使用できません (%1)</translation>
    </message>
    <message>
        <source>fusermount3 is not installed (package fuse3)</source>
        <translation>fusermount3 がインストールされていません (パッケージ fuse3)</translation>
    </message>
    <message>
        <source>FUSE could not start</source>
        <translation>FUSE を開始できませんでした</translation>
    </message>
    <message>
        <source>FUSE could not mount %1</source>
        <translation>FUSE で %1 をマウントできませんでした</translation>
    </message>
    <message>
        <source>the NFS mount failed (%1)</source>
        <translation>NFS のマウントに失敗しました (%1)</translation>
    </message>
    <message>
        <source>The vault %1 cannot be shown as a drive: %2. The vault stays open in this window.</source>
        <translation>保管庫 %1 をドライブとして表示できません: %2。保管庫はこのウィンドウで開いたままです。</translation>
    </message>
    <message>
        <source>only the administrator may mount NFS</source>
        <translation>NFS をマウントできるのは管理者だけです</translation>
    </message>
    <message>
        <source>the NFS client is not installed</source>
        <translation>NFS クライアントがインストールされていません</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are sent over https only</source>
        <translation>認証情報は https でのみ送信されます</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>リモートサーバーへの接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>The reply is larger than expected</source>
        <translation>応答が想定より大きすぎます</translation>
    </message>
</context>
<context>
    <name>LocalDrop</name>
    <message>
        <source>Moving file...</source>
        <translation>ファイルを移動しています...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>ファイルをコピーしています...</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>項目を復号しています...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - ファイル削除の確認</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>ファイルの展開先フォルダーを選択してください:</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 暗号化するファイルの選択</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>ここにはファイルを追加できません。</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>元のファイルをコンピューターから完全に削除しますか?</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>元のファイルをコンピューターから安全に完全消去しようとしています。削除したファイルは復元できません。続行しますか?</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>ファイルをコピーしています...</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exist. Would you like to replace the existing file?</source>
        <translation>ファイル「%1」は既に存在します。既存のファイルを置き換えますか?</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>フォルダーをコピーしています...</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is exisitng. Would you like to replace the existing folder?</source>
        <translation>フォルダー「%1」は既に存在します。既存のフォルダーを置き換えますか?</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1. It will be saved again shortly.</source>
        <translation>保管庫の一覧を %1 に保存できませんでした。まもなく再度保存されます。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. It will be saved again shortly.</source>
        <translation>保管庫 %1 を保存できませんでした。まもなく再度保存されます。</translation>
    </message>
    <message>
        <source>The folder of the vault %1 cannot be reached. The change is kept and saved once the vault&apos;s drive is back.</source>
        <translation>保管庫 %1 のフォルダーにアクセスできません。変更は保持され、保管庫のドライブが戻ったときに保存されます。</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>使用中の USB ドライブが取り外されたため、%1 を続行できません。OK をクリックして %1 を終了してください</translation>
    </message>
    <message numerus="yes">
        <source>%n vault(s) could not be loaded from the drive that was attached.</source>
        <translation>
            <numerusform>接続されたドライブから %n 個の保管庫を読み込めませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>パスワードが正しくありません。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>ログイン試行回数の上限 (10 回) を超えました。再度ログインするには 1 分間お待ちください。</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>ファイルシステムファイルの読み込みに失敗しました (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>フラッシュドライブ上の保管庫が見つかりません。新しく作成しますか?</translation>
    </message>
    <message>
        <source>Failure writing the filesystems file. Please try again.</source>
        <translation>ファイルシステムファイルの書き込みに失敗しました。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>保管庫の構造を書き込めません。このプログラムを続行できません。</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>パスワードのヒント</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>指定した名前の保管庫は既に存在します。別の保管庫名を指定して、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as the name of a vault. Please choose a folder with another name.</source>
        <translation>「%1」は保管庫の名前として使用できません。別の名前のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The selected folder already holds a vault. Use &quot;Add Existing Vault&quot; to add it.</source>
        <translation>選択したフォルダーには既に保管庫があります。追加するには「既存の保管庫を追加」を使用してください。</translation>
    </message>
    <message>
        <source>A vault cannot be made in the program&apos;s settings folder.</source>
        <translation>プログラムの設定フォルダーには保管庫を作成できません。</translation>
    </message>
    <message>
        <source>The selected folder lies inside the vault &quot;%1&quot; or holds it. Please choose another folder.</source>
        <translation>選択したフォルダーは保管庫「%1」の中にあるか、それを含んでいます。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>新しい保管庫の場所を選択してください:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>フォルダー「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. The vault was not created.</source>
        <translation>保管庫の構造を書き込めません。保管庫は作成されませんでした。</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written. The vault was not created.</source>
        <translation>新しい保管庫のキーファイルを書き込めませんでした。保管庫は作成されませんでした。</translation>
    </message>
    <message>
        <source>The list of your vaults could not be written. The vault was not created.</source>
        <translation>保管庫の一覧を書き込めませんでした。保管庫は作成されませんでした。</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>既存の保管庫のフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>選択したフォルダーには保管庫が含まれていません。</translation>
    </message>
    <message>
        <source>A vault with the same name already exists.</source>
        <translation>同じ名前の保管庫が既に存在します。</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>新しい名前を入力してください</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>保管庫のロックを解除するにはパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>もう一度やり直して、パスワードを入力してください</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read.</source>
        <translation>この保管庫のキーファイルを読み込めません。</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>この保管庫のパスワードが正しくありません。もう一度やり直しますか?</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read (err=%1).</source>
        <translation>この保管庫のインデックスを読み込めません (err=%1)。</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read.</source>
        <translation>この保管庫のインデックスを読み込めません。</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>この保管庫を追加できません。エラー: %1</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 のパスワードの有効期限に達しました。最高レベルのセキュリティを保つため、パスワードは定期的に変更することをお勧めします。今すぐ変更しますか?</translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - パスワードの変更</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>入力した現在のパスワードが正しくありません。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>Your password could not be changed, because the list of your vaults could not be written. Your current password stays valid.</source>
        <translation>保管庫の一覧を書き込めなかったため、パスワードを変更できませんでした。現在のパスワードは引き続き有効です。</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>選択したファイルを次の場所に展開しました: [%1]</translation>
    </message>
    <message>
        <source>Not all selected files could be extracted to: [%1]</source>
        <translation>選択したファイルの一部を次の場所に展開できませんでした: [%1]</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>ログ記録が有効になりました。ログファイルは次の場所に作成されます:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 は既に実行中です。</translation>
    </message>
    <message>
        <source>The temporary folder for opened files cannot be used:
%1</source>
        <translation>開いたファイル用の一時フォルダーを使用できません:
%1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>選択した保管庫を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>選択した項目は保管庫ではありません。</translation>
    </message>
    <message>
        <source>The vault cannot be disconnected while files are being transferred.</source>
        <translation>ファイルの転送中は保管庫を切断できません。</translation>
    </message>
    <message>
        <source>The key file of the vault %1 cannot be written, so the vault could not be added again later. It stays connected.</source>
        <translation>保管庫 %1 のキーファイルを書き込めないため、後でこの保管庫を再度追加することはできません。保管庫は接続されたままです。</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 使い方</translation>
    </message>
    <message>
        <source>No valid installation of Vantrel detected. Would you like to register a device now?</source>
        <translation>Vantrel の有効なインストールが見つかりません。今すぐデバイスを登録しますか?</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - 登録</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>この保管庫を読み込めませんでした。別のコンピューター上にあるか、元の保管庫ファイルが手動で削除された可能性があります。</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>保管庫の読み込み</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>保管庫の場所にはアクセスできますが、保管庫を読み込めませんでした。保管庫の修復を試みますか?</translation>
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
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>この保管庫を読み込めませんでした。別のコンピューター上にあるか、元の保管庫ファイルが手動で削除された可能性があります。エラー: %1</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: the private folder for opened files cannot be used.</source>
        <translation>ファイル [%1] を開けません: 開いたファイル用の専用フォルダーを使用できません。</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>このファイルは既に開かれているか、使用中です。エラー: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or a program launcher. Opening it starts it. Do you want to open it?</source>
        <translation>「%1」はプログラムまたはプログラムのランチャーです。開くとプログラムが起動します。開きますか?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened: the desktop&apos;s program for opening documents (xdg-open) could not be started.</source>
        <translation>ドキュメント [%1] を開けませんでした: ドキュメントを開くためのデスクトップのプログラム (xdg-open) を起動できませんでした。</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>ドキュメント [%1] を開く既定のアプリケーションが指定されていません</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop);;All files (*)</source>
        <translation>アプリケーションファイル (*.desktop);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The folder to add to is no longer available.</source>
        <translation>追加先のフォルダーは使用できなくなりました。</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>バックアップ先にバックアップファイルがありません</translation>
    </message>
    <message>
        <source>The vault was restored, but the list of vaults could not be saved. It will be saved again shortly.</source>
        <translation>保管庫は復元されましたが、保管庫の一覧を保存できませんでした。まもなく再度保存されます。</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>保管庫にデータがないため、バックアップするものはありません。</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>保管庫 %1 は存在しません。</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>バックアップしています...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>バックアップが正常に完了しました。</translation>
    </message>
    <message>
        <source>The backup was cancelled. Your older backups were kept.</source>
        <translation>バックアップはキャンセルされました。以前のバックアップは保持されています。</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed (is the disk full?). Your older backups were kept.</source>
        <translation>保管庫 %1 のバックアップに失敗しました (ディスクがいっぱいではありませんか?)。以前のバックアップは保持されています。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be copied or cut because its name or the name of a folder above it holds the character |. Rename it first.</source>
        <translation>「%1」は、その名前または上位フォルダーの名前に文字 | が含まれているため、コピーまたは切り取りできません。先に名前を変更してください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>この場所には同じ名前のファイルが既にあります。置き換えますか?</translation>
    </message>
    <message>
        <source>Items can only be copied or moved between vaults that have the same password and encryption method. These items were left where they are:
%1</source>
        <translation>項目をコピーまたは移動できるのは、パスワードと暗号化方式が同じ保管庫の間だけです。次の項目は元の場所に残されました:
%1</translation>
    </message>
    <message>
        <source>These items could not be moved:
%1</source>
        <translation>次の項目を移動できませんでした:
%1</translation>
    </message>
    <message>
        <source>These items could not be copied:
%1</source>
        <translation>次の項目をコピーできませんでした:
%1</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>項目を移動しています...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>項目をコピーしています...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>項目を移動しています...</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>選択した項目を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>保管庫 [%1] を削除しようとしています。この保管庫内のすべてのファイルも削除されます。続行しますか?</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>新しいフォルダーの名前を入力してください:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>ディレクトリ「%1」を作成できませんでした</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>ここにはフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>フォルダー %1 には、一部のプラットフォームで使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>指定した名前のフォルダーは既に存在します。別のフォルダー名を指定して、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>選択したフォルダーを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>選択した項目はフォルダーではありません。</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>新しい名前を入力してください:                                        </translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>ファイル名 %1 には、一部のプラットフォームで使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>指定した名前の項目は既に存在します。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>アプリケーションはファイルの名前を変更できません</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>このフォルダーを完全に削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>このファイルを完全に削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>これら %1 個の項目を完全に削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be opened:
%2</source>
        <translation>保管庫「%1」を開けませんでした:
%2</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>ファイル名の拡張子が変更されます。名前を変更してもよろしいですか?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>このフォルダーと同期するフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with %2.</source>
        <translation>フォルダー %1 は既に %2 と同期されています。</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>同期先を保管庫のフォルダーに保存できませんでした。</translation>
    </message>
    <message>
        <source>The vault %1 is not mounted as a drive.</source>
        <translation>保管庫 %1 はドライブとしてマウントされていません。</translation>
    </message>
    <message>
        <source>The file manager could not be started.</source>
        <translation>ファイルマネージャーを起動できませんでした。</translation>
    </message>
    <message>
        <source>The web browser could not be started. The support page is %1</source>
        <translation>Web ブラウザーを起動できませんでした。サポートページ: %1</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - バージョン情報</translation>
    </message>
    <message>
        <source>Please wait until the current transfer of files has finished.</source>
        <translation>現在のファイル転送が完了するまでお待ちください。</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>更新を確認しています... お待ちください</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source>%1 - Update Configuration</source>
        <translation>%1 - 更新の設定</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>Downloading the update...</source>
        <translation>更新をダウンロードしています...</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>署名のダウンロードに失敗しました。</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>アプリケーションの更新に失敗しました。</translation>
    </message>
    <message>
        <source>The update was downloaded and checked, but %1 is installed in a folder that it cannot change (&quot;%2&quot;). Please install the update with your system&apos;s software tools.</source>
        <translation>更新はダウンロードされ検証されましたが、%1 は変更できないフォルダー (「%2」) にインストールされています。システムのソフトウェアツールで更新をインストールしてください。</translation>
    </message>
    <message>
        <source>The update has been installed. %1 will now close; start it again to use the new version.</source>
        <translation>更新がインストールされました。%1 を終了します。新しいバージョンを使用するには再度起動してください。</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[言語の選択]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>パスワードをお忘れですか?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>マイ保管庫</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>マイコンピューター</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>メインツールバー</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>新しい保管庫</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>新しいフラッシュドライブ</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>既存の保管庫を追加</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>保管庫を切断</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>ファイルの保存先...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>フォルダーへ移動...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>同期先を追加</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>保管庫データのバックアップ</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>保管庫データの復元</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>List</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>オンラインサポート</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>バージョン管理</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>ホームへ</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>以前のバージョンを表示</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Finder で表示</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>保管庫のバックアップ</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>フォルダーを削除</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>非常に強い</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>強い</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱い</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>ここに保管庫を追加</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>ここにファイルを追加するか、フォルダーを作成</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 仮想キーボード</translation>
    </message>
    <message>
        <source>The vault index is damaged.</source>
        <translation>保管庫のインデックスが破損しています。</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>項目名が重複しています。</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>フラッシュドライブ</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> はい </translation>
    </message>
    <message>
        <source> No </source>
        <translation> いいえ </translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>項目を移動しています...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>項目をコピーしています...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>項目を処理しています...</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>New Flash Drive</source>
        <translation>新しいフラッシュドライブ</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>新しいデバイスウィザードへようこそ。

このウィザードでは、新しいスタンドアロンのフラッシュドライブを構成する手順を案内します。
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>下の一覧から USB ドライブを選択してください </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ハードウェア ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Vantrel is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Vantrel は USB フラッシュドライブをポータブルにするため、データをダウンロードしてコピーしています。この処理には数分かかる場合があります</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>セットアップファイルをダウンロードしています</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>フラッシュドライブにデータをコピーしています</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>デバイスが正常に構成されました。

ウィザードを閉じて、デバイスを取り外してかまいません。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand alone flash drive.
</source>
        <translation>新しいデバイスウィザードへようこそ。

このウィザードでは、新しいスタンドアロンのフラッシュドライブを構成する手順を案内します。
</translation>
    </message>
    <message>
        <source>Please drag a flash drive onto the area below:</source>
        <translation>フラッシュドライブを下の領域にドラッグしてください:</translation>
    </message>
    <message>
        <source>This flash drive has already been set up for %1: it holds its settings. Nothing on the drive has been changed.</source>
        <translation>このフラッシュドライブは既に %1 用に設定されており、その設定が保存されています。ドライブ上のものは何も変更されていません。</translation>
    </message>
    <message>
        <source>This flash drive already holds a vault in &quot;%1&quot;. It has been left as it is; use Add Existing Vault to open it.</source>
        <translation>このフラッシュドライブには既に「%1」に保管庫があります。そのままにしてあります。開くには「既存の保管庫を追加」を使用してください。</translation>
    </message>
    <message>
        <source>The download address of the portable program is not valid.</source>
        <translation>ポータブルプログラムのダウンロードアドレスが無効です。</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>ダウンロードしたパッケージには、フラッシュドライブにコピーするプログラムが含まれていません。</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive. Please make sure that the drive has enough free space and is not write-protected, then try again.

%1</source>
        <translation>ポータブルプログラムをフラッシュドライブに完全にはコピーできませんでした。ドライブに十分な空き容量があり、書き込み禁止になっていないことを確認してから、もう一度やり直してください。

%1</translation>
    </message>
    <message>
        <source>The settings cannot be written to the flash drive. Please make sure that the drive can be written to, then try again.</source>
        <translation>フラッシュドライブに設定を書き込めません。ドライブに書き込みできることを確認してから、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>The vault could not be created on the flash drive.</source>
        <translation>フラッシュドライブに保管庫を作成できませんでした。</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>保管庫の一覧を「%1」に保存できません。ドライブが接続されていて書き込みできることを確認してから、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the folder can be written to, then try again.</source>
        <translation>保管庫の一覧を「%1」に保存できません。フォルダーに書き込みできることを確認してから、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>「%1」には既に保管庫があります。そのままにしてあります。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>保管庫の構造を書き込めません。このプログラムを続行できません。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>アプリケーションのタイムアウト</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>タイムアウト (分):</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = タイムアウト無効</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>パスワードの有効期限</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>有効期限 (日):</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>ファイル削除の確認</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>優先する暗号化方式:</translation>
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
        <translation>場所</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>バックアップオプション</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>バックアップ先</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>アプリケーションデータ</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>マイドキュメント</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>バックアップの保持</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>バックアップの自動保持を有効にする</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>保持するバックアップの数:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>マウントオプション</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>マウント先</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>このオプションを有効にすると、保管庫ごとにパスワードを変更できるようになります。</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>保管庫ごとのパスワードオプションを有効にする</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>Startup on login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自動ログイン</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>記憶したパスワードをリセット</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>変更を有効にするには、アプリケーションを再起動する必要があります</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:'MS Shell Dlg 2'; font-size:9pt; color:#000000;&quot;&gt;終了したりフラッシュドライブを取り外したりする前に、バックアップの完了をお待ちください。保管庫に保存されているデータの量によっては、バックアップに数分かかる場合があります。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>対象フォルダーを選択してください:</translation>
    </message>
</context>
<context>
    <name>QELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>読み込み用にファイルを開けません %1
エラー: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>書き込み用にファイルを開けません %1
エラー: %2</translation>
    </message>
    <message>
        <source>The destination is a link</source>
        <translation>保存先はリンクです</translation>
    </message>
</context>
<context>
    <name>QELFile</name>
    <message>
        <source>File without a container.</source>
        <translation>コンテナーのないファイルです。</translation>
    </message>
    <message>
        <source>Invalid file name.</source>
        <translation>無効なファイル名です。</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>ファイル %1 は存在しません</translation>
    </message>
    <message>
        <source>Encryption failed.</source>
        <translation>暗号化に失敗しました。</translation>
    </message>
    <message>
        <source>Invalid Crypto Worker.</source>
        <translation>無効な暗号化ワーカーです。</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>暗号化されたファイルが存在しません。</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>ファイル [%1] はロックされています。
このファイルをロックしているアプリケーションを閉じてから、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>Decryption failed.</source>
        <translation>復号に失敗しました。</translation>
    </message>
    <message>
        <source>Another file is being encrypted or decrypted.</source>
        <translation>別のファイルを暗号化または復号しています。</translation>
    </message>
</context>
<context>
    <name>QELKey</name>
    <message>
        <source>The password contains characters that cannot be used in a password. Please use only letters, digits and signs of Western European languages.</source>
        <translation>パスワードに使用できない文字が含まれています。英字、数字、西ヨーロッパ言語の記号のみを使用してください。</translation>
    </message>
</context>
<context>
    <name>QELProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>暗号化しています...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>推定残り時間: 0.00 分</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>推定残り時間:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>QELRegister</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>· Welcome</source>
        <translation>· ようこそ</translation>
    </message>
    <message>
        <source>. Choose device</source>
        <translation>. デバイスの選択</translation>
    </message>
    <message>
        <source>· Create a password </source>
        <translation>· パスワードの作成 </translation>
    </message>
    <message>
        <source>. Configuring</source>
        <translation>. 構成中</translation>
    </message>
    <message>
        <source>· Complete</source>
        <translation>· 完了</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; エンドユーザー使用許諾契約&lt;/h3&gt;&lt;p&gt;Vantrel&amp;#8482; を使用する前に、これらの条項をお読みください。下のチェックボックスをオンにすると、これらの条項に同意したことになります。&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; は販売されるものではなく、使用許諾されるものです。お客様が所有または管理するコンピューターおよびフラッシュドライブにインストールして使用できます。&lt;/p&gt;&lt;p&gt;2. マスターパスワードの管理はお客様の責任です。マスターパスワードがなければ保管庫内のファイルは復元できません。安全な場所に控えを残し、保管庫のバックアップを保持してください。&lt;/p&gt;&lt;p&gt;3. 法律で認められている場合を除き、本プログラムのリバースエンジニアリング、再販売、再配布を行うことはできません。&lt;/p&gt;&lt;p&gt;4. 本プログラムは「現状のまま」提供され、いかなる種類の保証もありません。製作者は、データの損失や本プログラムの使用により生じた損害について責任を負いません。&lt;/p&gt;&lt;p&gt;5. 本プログラムは、新しいバージョンを確認するために製作者の更新サービスに接続することがあります。ファイルの内容やパスワードが送信されることはありません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>使用許諾条項に同意します</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Welcome to Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Thank you for choosing Vantrel&amp;#8482; data protection software, the smart way to protect your private digitall files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Vantrel&amp;#8482; へようこそ&lt;/span&gt;&lt;/p&gt;&lt;p&gt;データ保護ソフトウェア Vantrel&amp;#8482; をお選びいただきありがとうございます。個人のデジタルファイルをスマートに保護します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>このコンピューターにインストール</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>ホスト名:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>このフラッシュドライブにインストール</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below</source>
        <translation>下の一覧から USB ドライブを選択してください</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ハードウェア ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Create Password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;パスワードの作成&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>パスワードを作成してください:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>仮想キーボード</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>パスワードを確認してください:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>パスワードのヒント: (任意)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;パスワードを思い出しやすくするためのヒントをここに入力できます。&lt;/p&gt;&lt;p&gt;ヒントは保護されずにこのコンピューターに保存されるため、パスワードが分かってしまうような内容にしないでください。&lt;/p&gt;&lt;p&gt;例: パスワードが &lt;b&gt;pondLisbon&lt;/b&gt; の場合、ヒントは &lt;b&gt;water&lt;/b&gt; などにできます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>パスワードの強度:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6 文字より長くする</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>大文字と小文字を使用する</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>数字と英数字を使用する</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>特殊文字を使用する (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>セットアップ完了</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Your vault and settings are ready on the flash drive. The portable program was not copied onto the drive: open the drive&apos;s vault with Vantrel on this computer.</source>
        <translation>保管庫と設定がフラッシュドライブに用意されました。ポータブルプログラムはドライブにコピーされていません。このコンピューターの Vantrel でドライブの保管庫を開いてください。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>保管庫の構造を書き込めません。このプログラムを続行できません。</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>保管庫の一覧を「%1」に保存できません。ドライブが接続されていて書き込みできることを確認してから、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>保管庫のロックを解除するにはパスワードを入力してください:</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>この保管庫のパスワードが正しくありません。もう一度やり直しますか?</translation>
    </message>
    <message>
        <source>The vault in &quot;%1&quot; cannot be opened.</source>
        <translation>「%1」の保管庫を開けません。</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>このコンピューターには既に保管庫があります。その保管庫を使用しますか?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>フラッシュドライブには既に保管庫があります。その保管庫を使用しますか?</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>パスワードは 6 文字以上にする必要があります。正しく入力されているか確認してください。</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>パスワードが一致しません。両方とも正しく入力されているか確認してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>「%1」には既に保管庫があります。そのままにしてあります。</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Please make sure that the folder can be written to, then try again.</source>
        <translation>設定ファイルを書き込めません。フォルダーに書き込みできることを確認してから、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>ダウンロードしたパッケージには、フラッシュドライブにコピーするプログラムが含まれていません。</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive:
%1</source>
        <translation>ポータブルプログラムをフラッシュドライブに完全にはコピーできませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>QELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>同期の進行状況:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同期</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - ファイル削除の確認</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>以下のファイルは完全に削除されます。続行しますか?
続行すると、このファイルは復元できなくなります。

 %1</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修復が正常に完了しました。</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>同期が正常に完了しました。</translation>
    </message>
    <message>
        <source>Synchronization finished with problems:

%1</source>
        <translation>同期は問題ありで終了しました:

%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>削除しない</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>選択を記憶して今後確認しない</translation>
    </message>
</context>
<context>
    <name>QELTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>完了しました!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>処理中</translation>
    </message>
</context>
<context>
    <name>QELView</name>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 を書き込めません</translation>
    </message>
</context>
<context>
    <name>QelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>暗号化の種類:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>ファイルの総数:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>総ストレージ容量:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>完全な物理パス:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>保管庫のパスワードを設定</translation>
    </message>
    <message>
        <source>Repair vault </source>
        <translation>保管庫を修復 </translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>同期先:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>ローカルフォルダー</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>保管庫フォルダー</translation>
    </message>
    <message>
        <source>Add a folder to synchronise with</source>
        <translation>同期するフォルダーを追加</translation>
    </message>
    <message>
        <source>Remove the selected peer</source>
        <translation>選択した同期先を削除</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>同期するフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with this vault.</source>
        <translation>フォルダー %1 は既にこの保管庫と同期されています。</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>同期先を保管庫のフォルダーに保存できませんでした。</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be removed.</source>
        <translation>同期先を削除できませんでした。</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>キーを暗号化する新しいパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>もう一度やり直して、パスワードを入力してください</translation>
    </message>
    <message>
        <source>The password must not begin or end with a blank. Please try again.</source>
        <translation>パスワードの先頭または末尾に空白は使用できません。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>Please enter the new password again:</source>
        <translation>新しいパスワードをもう一度入力してください:</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>保管庫のパスワードを設定できませんでした。</translation>
    </message>
    <message>
        <source>The vault password could not be stored in the vault&apos;s folder. The previous one still applies.</source>
        <translation>保管庫のパスワードを保管庫のフォルダーに保存できませんでした。以前のパスワードが引き続き有効です。</translation>
    </message>
    <message>
        <source>The vault password was set.</source>
        <translation>保管庫のパスワードが設定されました。</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>修復の進行状況</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>インデックスファイルの修復を開始</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;復元ウィザードへようこそ。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;このウィザードでは、以前のバックアップから現在のデータを復元する手順を案内します。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>バックアップファイルから復元する場所を選択し、[次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;復元するバックアップを選択し、[次へ] をクリックして続行してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>経過期間</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;選択したバックアップの暗号化キーを使用できません。&lt;/p&gt;&lt;p&gt;キーのコピーはバックアップ内にありますが、パスワードで保護されています。&lt;/p&gt;&lt;p&gt;バックアップ作成時に使用していたパスワードを入力し、[次へ] をクリックして続行してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;パスワード:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;入力したパスワードが正しくありません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;前に戻って、もう一度やり直してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[復元] をクリックすると、選択した保管庫のすべてのデータがバックアップのデータで置き換えられます。&lt;/p&gt;&lt;p&gt;続行する前に変更が必要な場合は、[戻る] をクリックしてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;バックアップデータを復元しています。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;利用できる他のバックアップファイルはありません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;データが正常に復元されました。&lt;br/&gt;&lt;/p&gt;&lt;p&gt;ウィザードを閉じて、復元されたデータにアクセスできます。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - 復元ウィザード</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>復元する保管庫を選択してください</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>一覧にないその他の保管庫</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 日前</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>復元するファイルを下から選択してください:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>復元 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (リビジョン %2) </translation>
    </message>
    <message>
        <source>The vault file is a link.</source>
        <translation>保管庫ファイルはリンクです。</translation>
    </message>
    <message>
        <source>The revision could not be read whole.</source>
        <translation>リビジョンを完全には読み込めませんでした。</translation>
    </message>
    <message>
        <source>The previous version could not be restored; the file is unchanged.</source>
        <translation>以前のバージョンを復元できませんでした。ファイルは変更されていません。</translation>
    </message>
    <message>
        <source>The vault&apos;s index could not be saved.</source>
        <translation>保管庫のインデックスを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Vantrel - New Version Available</source>
        <translation>Vantrel - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>Vantrel - 更新の設定</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>更新を確認する頻度を選択してください。</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>週に 1 回</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>2 週間に 1 回</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>月に 1 回</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>今すぐ更新を確認</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1 をご利用いただきありがとうございます
使用中のバージョンは %1 %2 です。現在、利用可能な更新はありません。
後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source>%1 could not check for updates. Please make sure that you are connected to the internet and try again later.</source>
        <translation>%1 は更新を確認できませんでした。インターネットに接続されていることを確認して、後でもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>The download address &quot;%1&quot; is not a secure (https) address.</source>
        <translation>ダウンロードアドレス「%1」は安全な (https) アドレスではありません。</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>ファイル %1 を保存できません: %2。</translation>
    </message>
    <message>
        <source>The signature of the download is too large.</source>
        <translation>ダウンロードの署名が大きすぎます。</translation>
    </message>
    <message>
        <source>The download is larger than an update can be.</source>
        <translation>ダウンロードが更新として想定されるサイズを超えています。</translation>
    </message>
    <message>
        <source>The download was redirected to an address that is not secure.</source>
        <translation>ダウンロードが安全でないアドレスにリダイレクトされました。</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>ダウンロードのリダイレクト回数が多すぎます。</translation>
    </message>
</context>
<context>
    <name>UpdateInstaller</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>署名のダウンロードに失敗しました。</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>インストール処理に失敗しました。</translation>
    </message>
    <message>
        <source>The update holds a link, which is never installed: &quot;%1&quot;</source>
        <translation>更新にリンクが含まれています。リンクはインストールされません:「%1」</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>「%1」を読み込めません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the way of the update.</source>
        <translation>「%1」が更新の妨げになっています。</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>「%1」を置き換えられません: %2</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>ファイルの同期を今すぐ開始します。</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>同期するファイルが %1 個あります。</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>バージョン管理の情報は最新です。</translation>
    </message>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>バージョン管理で %1 個のファイルの情報を更新する必要があります。</translation>
    </message>
</context>
<context>
    <name>VTLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>パスワードの作成</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>パスワードを作成してください:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>仮想キーボード</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>パスワードを確認してください:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>パスワードのヒント: (任意)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;パスワードを思い出しやすくするためのヒントをここに入力できます。&lt;/p&gt;&lt;p&gt;ヒントは保護されずにこのコンピューターに保存されるため、パスワードが分かってしまうような内容にしないでください。&lt;/p&gt;&lt;p&gt;例: パスワードが &lt;b&gt;pondLisbon&lt;/b&gt; の場合、ヒントは &lt;b&gt;water&lt;/b&gt; などにできます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>パスワードの強度:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>パスワードの推奨事項:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6 文字より長くする</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>大文字と小文字を使用する</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>数字と英数字を使用する</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>特殊文字を使用する (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VaultFolderRemoval</name>
    <message>
        <source>The vault has no folder.</source>
        <translation>保管庫にフォルダーがありません。</translation>
    </message>
    <message>
        <source>The folder %1 is the root of the file system.</source>
        <translation>フォルダー %1 はファイルシステムのルートです。</translation>
    </message>
    <message>
        <source>The folder %1 is your home folder.</source>
        <translation>フォルダー %1 はホームフォルダーです。</translation>
    </message>
    <message>
        <source>The folder %1 is the root of a drive.</source>
        <translation>フォルダー %1 はドライブのルートです。</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>The repair was cancelled. Nothing was changed.</source>
        <translation>修復はキャンセルされました。何も変更されていません。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder could not be read completely. Nothing was changed.</source>
        <translation>保管庫のフォルダーを完全には読み込めませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>No encrypted files were found in the vault&apos;s folder. Nothing was changed.</source>
        <translation>保管庫のフォルダーに暗号化されたファイルが見つかりませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>The vault is in use. Please try again later. Nothing was changed.</source>
        <translation>保管庫は使用中です。後でもう一度やり直してください。何も変更されていません。</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The previous index was kept.</source>
        <translation>修復したインデックスを保存できませんでした。以前のインデックスは保持されています。</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be written to. Nothing was changed.</source>
        <translation>フォルダー %1 に書き込めません。何も変更されていません。</translation>
    </message>
    <message>
        <source>The restore was cancelled. Nothing was changed.</source>
        <translation>復元はキャンセルされました。何も変更されていません。</translation>
    </message>
    <message>
        <source>The backup could not be copied completely (is the disk full?). Nothing was changed.</source>
        <translation>バックアップを完全にはコピーできませんでした (ディスクがいっぱいではありませんか?)。何も変更されていません。</translation>
    </message>
    <message>
        <source>The key of this backup does not open the vault index it holds. Nothing was changed.</source>
        <translation>このバックアップのキーでは、含まれている保管庫インデックスを開けません。何も変更されていません。</translation>
    </message>
    <message>
        <source>The vault index in this backup is missing or damaged. Nothing was changed.</source>
        <translation>このバックアップの保管庫インデックスが見つからないか、破損しています。何も変更されていません。</translation>
    </message>
    <message>
        <source>This vault is no longer in your vault list.</source>
        <translation>この保管庫は保管庫の一覧にもうありません。</translation>
    </message>
    <message>
        <source>The folder of vault %1 cannot be found. Connect the drive that holds it and try again.</source>
        <translation>保管庫 %1 のフォルダーが見つかりません。保管庫のあるドライブを接続して、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced (is it in use?). Nothing was changed.</source>
        <translation>保管庫 %1 のフォルダーを置き換えられませんでした (使用中ではありませんか?)。何も変更されていません。</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced. Nothing was changed.</source>
        <translation>保管庫 %1 のフォルダーを置き換えられませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1). Your vault was left as it was.</source>
        <translation>復元した保管庫を開けませんでした (%1)。保管庫は元のままです。</translation>
    </message>
    <message>
        <source>The vault was restored, but its index could not be saved.</source>
        <translation>保管庫は復元されましたが、インデックスを保存できませんでした。</translation>
    </message>
    <message>
        <source>This backup holds no readable vault version file.</source>
        <translation>このバックアップには読み取り可能な保管庫バージョンファイルがありません。</translation>
    </message>
    <message>
        <source>This vault is already in your vault list: choose it by its name to restore it.</source>
        <translation>この保管庫は既に保管庫の一覧にあります。復元するには名前で選択してください。</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>保管庫を保存するフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty. Please choose another folder.</source>
        <translation>フォルダー %1 は既に存在し、空ではありません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1).</source>
        <translation>復元した保管庫を開けませんでした (%1)。</translation>
    </message>
</context>
<context>
    <name>VaultStatus</name>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>、保管庫の保護: %1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% 使用)</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1 個の項目)</translation>
    </message>
    <message>
        <source> (1 item)</source>
        <translation> (1 個の項目)</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>仮想キーパッド</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>プレーンテキストを表示</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>セキュリティレベル</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>リアルタイム</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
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
        <translation>リセット</translation>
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
        <translation>エンドユーザー使用許諾契約</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik End User License Agreement&lt;/h3&gt;&lt;p&gt;This agreement covers the Dravik USB flash drive and the software supplied with it.&lt;/p&gt;&lt;p&gt;1. You may use the supplied software with the Dravik flash drive that it came with.&lt;/p&gt;&lt;p&gt;2. Dravik gives no warranty for the software beyond what the law requires, and is not liable for any loss of data.&lt;/p&gt;&lt;p&gt;3. Keep your password safe: files protected with it cannot be recovered without it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik エンドユーザー使用許諾契約&lt;/h3&gt;&lt;p&gt;本契約は、Dravik USB フラッシュドライブおよびそれに付属するソフトウェアを対象とします。&lt;/p&gt;&lt;p&gt;1. 付属のソフトウェアは、それが同梱されていた Dravik フラッシュドライブとともに使用できます。&lt;/p&gt;&lt;p&gt;2. Dravik は、法律で求められる範囲を超えてソフトウェアを保証せず、データの損失について責任を負いません。&lt;/p&gt;&lt;p&gt;3. パスワードは大切に保管してください。パスワードで保護されたファイルは、パスワードがなければ復元できません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>使用許諾条項に同意します</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Vantrel&amp;#8482; software for Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The Vantrel&amp;#8482; software on this drive is licensed to you under the Vantrel&amp;#8482; End User License Agreement, supplied with it as part of the Dravik edition.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Dravik 向け Vantrel&amp;#8482; ソフトウェア&lt;/b&gt;&lt;/p&gt;&lt;p&gt;このドライブ上の Vantrel&amp;#8482; ソフトウェアは、Dravik エディションの一部として付属する Vantrel&amp;#8482; エンドユーザー使用許諾契約に基づいてお客様に使用許諾されています。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>dravik_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>データ保護</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>ファイルを保護する 4 つの方法</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>ファイルをメイン画面にドラッグ アンド ドロップ</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>ファイルをメイン画面にコピー アンド ペースト</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>[ファイルを追加] ボタンをクリックしてファイルを参照して追加</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>[データのバックアップ] でデータを損失から守る</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>エンドユーザー使用許諾契約</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; エンドユーザー使用許諾契約&lt;/h3&gt;&lt;p&gt;Vantrel&amp;#8482; を使用する前に、これらの条項をお読みください。下のチェックボックスをオンにすると、これらの条項に同意したことになります。&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; は販売されるものではなく、使用許諾されるものです。お客様が所有または管理するコンピューターおよびフラッシュドライブにインストールして使用できます。&lt;/p&gt;&lt;p&gt;2. マスターパスワードの管理はお客様の責任です。マスターパスワードがなければ保管庫内のファイルは復元できません。安全な場所に控えを残し、保管庫のバックアップを保持してください。&lt;/p&gt;&lt;p&gt;3. 法律で認められている場合を除き、本プログラムのリバースエンジニアリング、再販売、再配布を行うことはできません。&lt;/p&gt;&lt;p&gt;4. 本プログラムは「現状のまま」提供され、いかなる種類の保証もありません。製作者は、データの損失や本プログラムの使用により生じた損害について責任を負いません。&lt;/p&gt;&lt;p&gt;5. 本プログラムは、新しいバージョンを確認するために製作者の更新サービスに接続することがあります。ファイルの内容やパスワードが送信されることはありません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>使用許諾条項に同意します</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
</TS>
