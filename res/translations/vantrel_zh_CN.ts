<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>软件许可协议</translation>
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
        <translation>对话框</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>当前大小</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>上次备份</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>全部取消选择</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 - Backup data</source>
        <translation>%1 - 备份数据</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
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
        <translation>刚刚</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>The backup was cancelled. Vaults backed up: %1.</source>
        <translation>备份已取消。已备份的保险库：%1。</translation>
    </message>
    <message>
        <source>The backup of these vaults failed: %1. Their older backups were kept.</source>
        <translation>以下保险库备份失败：%1。其旧备份已保留。</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>备份已成功完成。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>输入当前密码：</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虚拟键盘</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>输入新密码：</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>确认新密码：</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密码提示：（可选）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;You can type a password hint here, to help you remember your password. &lt;/p&gt;&lt;p&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/p&gt;&lt;p&gt;enough that nobody can guess your password. &lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;riverOtters&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;您可以在此输入密码提示，帮助您记住密码。&lt;/p&gt;&lt;p&gt;请选择一个足以提醒您、但又足够含糊的&lt;/p&gt;&lt;p&gt;词语或短语，使他人无法猜出您的密码。&lt;/p&gt;&lt;p&gt;示例：对于密码 &lt;b&gt;riverOtters&lt;/b&gt;，提示可以是 &lt;b&gt;water&lt;/b&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密码强度：</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>密码建议：</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 个以上字符</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大写和小写字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用数字和字母数字字符</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字符（#, $, !, %, &amp;&amp;, ^, *）</translation>
    </message>
    <message>
        <source>The password hint must not contain the password. Please choose another hint.</source>
        <translation>密码提示不得包含密码本身。请另选一个提示。</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>确定要删除该文件吗？</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>不再询问此问题。</translation>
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
        <translation>复制文件</translation>
    </message>
    <message>
        <source>Copying File &apos;%1&apos;</source>
        <translation>正在复制文件“%1”</translation>
    </message>
</context>
<context>
    <name>DravikRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;在当今数字世界中安心无忧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;The latest encryption technology now keeps your files in &lt;span style=&quot;color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;. Nobody can reach your private documents, photos or other files if your Dravik USB flash drive is lost or falls into the wrong hands.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;You can back your data up at any time with the included Backup utility.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;最新的加密技术现在将您的文件保存在&lt;span style=&quot;color:#00aa00;&quot;&gt;安全的文件存储&lt;/span&gt;中。即使您的 Dravik U 盘丢失或落入他人之手，也没有人能访问您的私人文档、照片或其他文件。&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;您可以随时使用随附的备份工具备份数据。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>不是常规文件</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 for vault drives cannot be used.</source>
        <translation>无法使用保险库驱动器的文件夹 %1。</translation>
    </message>
    <message>
        <source>No folder for the drive of %1.</source>
        <translation>没有用于 %1 驱动器的文件夹。</translation>
    </message>
    <message>
        <source>FUSE is not available (%1)</source>
        <translation>FUSE 不可用（%1）</translation>
    </message>
    <message>
        <source>fusermount3 is not installed (package fuse3)</source>
        <translation>未安装 fusermount3（fuse3 软件包）</translation>
    </message>
    <message>
        <source>FUSE could not start</source>
        <translation>FUSE 无法启动</translation>
    </message>
    <message>
        <source>FUSE could not mount %1</source>
        <translation>FUSE 无法挂载 %1</translation>
    </message>
    <message>
        <source>the NFS mount failed (%1)</source>
        <translation>NFS 挂载失败（%1）</translation>
    </message>
    <message>
        <source>The vault %1 cannot be shown as a drive: %2. The vault stays open in this window.</source>
        <translation>无法将保险库 %1 显示为驱动器：%2。该保险库在此窗口中保持打开状态。</translation>
    </message>
    <message>
        <source>only the administrator may mount NFS</source>
        <translation>只有管理员可以挂载 NFS</translation>
    </message>
    <message>
        <source>the NFS client is not installed</source>
        <translation>未安装 NFS 客户端</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are sent over https only</source>
        <translation>凭据仅通过 https 发送</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>与远程服务器的连接已超时</translation>
    </message>
    <message>
        <source>The reply is larger than expected</source>
        <translation>回复大于预期</translation>
    </message>
</context>
<context>
    <name>LocalDrop</name>
    <message>
        <source>Moving file...</source>
        <translation>正在移动文件...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>正在复制文件...</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>正在解密项目...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 确认删除文件</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>请选择要将文件解压到的文件夹：</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 选择要加密的文件</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>无法在此处添加文件。</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>是否要从计算机中彻底删除原始文件？</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>您即将从计算机中安全擦除原始文件。文件删除后将无法恢复。是否继续？</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>正在复制文件...</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exist. Would you like to replace the existing file?</source>
        <translation>文件“%1”已存在。是否要替换现有文件？</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>复制文件夹...</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is exisitng. Would you like to replace the existing folder?</source>
        <translation>文件夹“%1”已存在。是否要替换现有文件夹？</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1. It will be saved again shortly.</source>
        <translation>无法将保险库列表保存到 %1。稍后将再次保存。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. It will be saved again shortly.</source>
        <translation>无法保存保险库 %1。稍后将再次保存。</translation>
    </message>
    <message>
        <source>The folder of the vault %1 cannot be reached. The change is kept and saved once the vault&apos;s drive is back.</source>
        <translation>无法访问保险库 %1 的文件夹。更改已保留，待该保险库所在驱动器恢复后即会保存。</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>由于所用的 USB 驱动器已被移除，%1 无法继续。单击“确定”退出 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n vault(s) could not be loaded from the drive that was attached.</source>
        <translation>
            <numerusform>无法从连接的驱动器加载 %n 个保险库。</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>密码不正确。请重试。</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>您已超过最大登录尝试次数（10 次）。必须等待 1 分钟后才能再次登录。</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>读取文件系统文件失败（err=%1）</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>U 盘上的保险库丢失，是否要新建一个？</translation>
    </message>
    <message>
        <source>Failure writing the filesystems file. Please try again.</source>
        <translation>写入文件系统文件失败。请重试。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保险库结构。本程序无法继续。</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>密码提示</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>已存在同名保险库。请指定其他保险库名称后重试。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as the name of a vault. Please choose a folder with another name.</source>
        <translation>“%1”不能用作保险库名称。请选择其他名称的文件夹。</translation>
    </message>
    <message>
        <source>The selected folder already holds a vault. Use &quot;Add Existing Vault&quot; to add it.</source>
        <translation>所选文件夹中已有保险库。请使用“添加现有保险库”添加它。</translation>
    </message>
    <message>
        <source>A vault cannot be made in the program&apos;s settings folder.</source>
        <translation>不能在程序的设置文件夹中创建保险库。</translation>
    </message>
    <message>
        <source>The selected folder lies inside the vault &quot;%1&quot; or holds it. Please choose another folder.</source>
        <translation>所选文件夹位于保险库“%1”内或包含该保险库。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>请选择新保险库的位置：</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. The vault was not created.</source>
        <translation>无法写入保险库结构。未创建保险库。</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written. The vault was not created.</source>
        <translation>无法写入新保险库的密钥文件。未创建保险库。</translation>
    </message>
    <message>
        <source>The list of your vaults could not be written. The vault was not created.</source>
        <translation>无法写入您的保险库列表。未创建保险库。</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>请选择现有保险库所在的文件夹：</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>所选文件夹不包含保险库。</translation>
    </message>
    <message>
        <source>A vault with the same name already exists.</source>
        <translation>已存在同名保险库。</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>请输入新名称</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>输入密码以解锁保险库：</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>请重试并输入密码</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read.</source>
        <translation>无法读取此保险库的密钥文件。</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>该密码不是此保险库的正确密码。是否要重试？</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read (err=%1).</source>
        <translation>无法读取此保险库的索引（err=%1）。</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read.</source>
        <translation>无法读取此保险库的索引。</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>无法添加此保险库。错误为：%1</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>您的 %1 密码已到期。建议经常更改密码以确保最高级别的安全。是否现在更改？</translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - 更改密码</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>输入的当前密码无效。请重试。</translation>
    </message>
    <message>
        <source>Your password could not be changed, because the list of your vaults could not be written. Your current password stays valid.</source>
        <translation>无法更改密码，因为无法写入您的保险库列表。当前密码仍然有效。</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>所选文件已解压到：[%1]</translation>
    </message>
    <message>
        <source>Not all selected files could be extracted to: [%1]</source>
        <translation>并非所有所选文件都能解压到：[%1]</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>已启用日志记录。日志文件将创建于：
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 已在运行。</translation>
    </message>
    <message>
        <source>The temporary folder for opened files cannot be used:
%1</source>
        <translation>无法使用用于打开文件的临时文件夹：
%1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>确实要移除所选保险库吗？</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>所选项目不是保险库。</translation>
    </message>
    <message>
        <source>The vault cannot be disconnected while files are being transferred.</source>
        <translation>传输文件期间无法断开保险库。</translation>
    </message>
    <message>
        <source>The key file of the vault %1 cannot be written, so the vault could not be added again later. It stays connected.</source>
        <translation>无法写入保险库 %1 的密钥文件，因此以后将无法再次添加该保险库。它保持连接状态。</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 使用方法</translation>
    </message>
    <message>
        <source>No valid installation of Vantrel detected. Would you like to register a device now?</source>
        <translation>未检测到有效的 Vantrel 安装。是否现在注册设备？</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - 注册</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>无法加载此保险库，它可能位于另一台计算机上，或原始保险库文件已被手动删除。</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>加载保险库</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>保险库的位置可以访问，但无法加载保险库。是否要尝试修复保险库？</translation>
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
        <translation>无法加载此保险库，它可能位于另一台计算机上，或原始保险库文件已被手动删除。错误为：%1</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: the private folder for opened files cannot be used.</source>
        <translation>无法打开文件 [%1]：无法使用用于打开文件的私有文件夹。</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>此文件已打开或正在使用中。错误为：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or a program launcher. Opening it starts it. Do you want to open it?</source>
        <translation>“%1”是一个程序或程序启动器。打开它将启动该程序。是否要打开？</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened: the desktop&apos;s program for opening documents (xdg-open) could not be started.</source>
        <translation>无法打开文档 [%1]：无法启动桌面的文档打开程序（xdg-open）。</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>未指定用于打开文档 [%1] 的默认应用程序</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop);;All files (*)</source>
        <translation>应用程序文件 (*.desktop);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The folder to add to is no longer available.</source>
        <translation>要添加到的文件夹已不可用。</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>备份位置中没有任何备份文件</translation>
    </message>
    <message>
        <source>The vault was restored, but the list of vaults could not be saved. It will be saved again shortly.</source>
        <translation>保险库已还原，但无法保存保险库列表。稍后将再次保存。</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>您的保险库不包含任何数据，没有可备份的内容。</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>保险库 %1 不存在。</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>正在备份...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>备份已成功完成。</translation>
    </message>
    <message>
        <source>The backup was cancelled. Your older backups were kept.</source>
        <translation>备份已取消。您的旧备份已保留。</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed (is the disk full?). Your older backups were kept.</source>
        <translation>保险库 %1 备份失败（磁盘是否已满？）。您的旧备份已保留。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be copied or cut because its name or the name of a folder above it holds the character |. Rename it first.</source>
        <translation>无法复制或剪切“%1”，因为它的名称或其上级文件夹的名称中含有字符 |。请先将其重命名。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有同名文件。是否要替换？</translation>
    </message>
    <message>
        <source>Items can only be copied or moved between vaults that have the same password and encryption method. These items were left where they are:
%1</source>
        <translation>只能在密码和加密方式相同的保险库之间复制或移动项目。以下项目保留在原处：
%1</translation>
    </message>
    <message>
        <source>These items could not be moved:
%1</source>
        <translation>无法移动以下项目：
%1</translation>
    </message>
    <message>
        <source>These items could not be copied:
%1</source>
        <translation>无法复制以下项目：
%1</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>正在移动项目...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>正在复制项目...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>正在移动项目...</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>确实要删除所选项目吗？</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>您已选择删除名为 [%1] 的保险库。此保险库中的所有文件也将被删除。是否继续？</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>请输入新文件夹的名称：                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>创建目录“%1”失败</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>不能在此处创建文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>文件夹 %1 包含并非所有平台都允许的字符。</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>已存在同名文件夹。请指定其他文件夹名称后重试。</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>确实要移除所选文件夹吗？</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>所选项目不是文件夹。</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>请输入新名称：                                        </translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>文件名 %1 包含并非所有平台都允许的字符。</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>已存在同名项目。请重试。</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>应用程序无法重命名文件</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>确定要永久删除此文件夹吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>确定要永久删除此文件吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>确定要永久删除这 %1 个项目吗？</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be opened:
%2</source>
        <translation>无法打开保险库“%1”：
%2</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>文件扩展名将被更改。确实要重命名吗？</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>请选择要与此文件夹同步的文件夹：</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with %2.</source>
        <translation>文件夹 %1 已与 %2 同步。</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>无法将同步对象存储在保险库的文件夹中。</translation>
    </message>
    <message>
        <source>The vault %1 is not mounted as a drive.</source>
        <translation>保险库 %1 未挂载为驱动器。</translation>
    </message>
    <message>
        <source>The file manager could not be started.</source>
        <translation>无法启动文件管理器。</translation>
    </message>
    <message>
        <source>The web browser could not be started. The support page is %1</source>
        <translation>无法启动网页浏览器。支持页面为 %1</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 关于</translation>
    </message>
    <message>
        <source>Please wait until the current transfer of files has finished.</source>
        <translation>请等待当前文件传输完成。</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>正在检查更新... 请稍候</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - 有新版本可用</translation>
    </message>
    <message>
        <source>%1 - Update Configuration</source>
        <translation>%1 - 更新配置</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Downloading the update...</source>
        <translation>正在下载更新...</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>下载签名验证失败。</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>应用程序更新失败。</translation>
    </message>
    <message>
        <source>The update was downloaded and checked, but %1 is installed in a folder that it cannot change (&quot;%2&quot;). Please install the update with your system&apos;s software tools.</source>
        <translation>更新已下载并通过检查，但 %1 安装在它无法更改的文件夹中（“%2”）。请使用系统的软件管理工具安装更新。</translation>
    </message>
    <message>
        <source>The update has been installed. %1 will now close; start it again to use the new version.</source>
        <translation>更新已安装。%1 现在将关闭；请重新启动以使用新版本。</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[选择语言]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>我的保险库</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的电脑</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>新建保险库</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>新建 U 盘</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>添加现有保险库</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>断开保险库</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>将文件保存到...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>移动到文件夹...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>添加同步对象</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>备份保险库数据</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>还原保险库数据</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>选项...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>获取在线支持</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>版本控制</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>显示以前的版本</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>备份保险库</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>移除文件夹</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>极强</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>强</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>一般</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>在此处添加保险库</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>在此处添加文件或创建文件夹</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>密码不匹配</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 虚拟键盘</translation>
    </message>
    <message>
        <source>The vault index is damaged.</source>
        <translation>保险库索引已损坏。</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>项目名称重复。</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>U 盘</translation>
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
        <translation>正在移动项目...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>正在复制项目...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>正在处理项目...</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>New Flash Drive</source>
        <translation>新建 U 盘</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>欢迎使用新设备向导。

本向导将引导您完成配置新的独立 U 盘的过程。
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>请从下面的列表中选择一个 USB 驱动器 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬件 ID</translation>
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
        <translation>Vantrel 正在下载数据并复制到您的 USB U 盘，使其可便携使用。此过程可能需要几分钟</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>正在下载安装文件</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>正在将数据复制到 U 盘</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>设备配置成功！

现在您可以关闭本向导并移除设备。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand alone flash drive.
</source>
        <translation>欢迎使用新设备向导。

本向导将引导您完成配置新的独立 U 盘的过程。
</translation>
    </message>
    <message>
        <source>Please drag a flash drive onto the area below:</source>
        <translation>请将 U 盘拖到下面的区域：</translation>
    </message>
    <message>
        <source>This flash drive has already been set up for %1: it holds its settings. Nothing on the drive has been changed.</source>
        <translation>此 U 盘已为 %1 设置过：其中存有它的设置。驱动器上的内容未做任何更改。</translation>
    </message>
    <message>
        <source>This flash drive already holds a vault in &quot;%1&quot;. It has been left as it is; use Add Existing Vault to open it.</source>
        <translation>此 U 盘已在“%1”中存有保险库。它保持原样；请使用“添加现有保险库”打开它。</translation>
    </message>
    <message>
        <source>The download address of the portable program is not valid.</source>
        <translation>便携版程序的下载地址无效。</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>下载的软件包中没有可复制到 U 盘的程序。</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive. Please make sure that the drive has enough free space and is not write-protected, then try again.

%1</source>
        <translation>无法将便携版程序完整复制到 U 盘。请确保驱动器有足够的可用空间且未被写保护，然后重试。

%1</translation>
    </message>
    <message>
        <source>The settings cannot be written to the flash drive. Please make sure that the drive can be written to, then try again.</source>
        <translation>无法将设置写入 U 盘。请确保驱动器可写入，然后重试。</translation>
    </message>
    <message>
        <source>The vault could not be created on the flash drive.</source>
        <translation>无法在 U 盘上创建保险库。</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>无法在“%1”中保存保险库列表。请确保驱动器已插入且可写入，然后重试。</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the folder can be written to, then try again.</source>
        <translation>无法在“%1”中保存保险库列表。请确保该文件夹可写入，然后重试。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>“%1”中已有保险库。它保持原样。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保险库结构。本程序无法继续。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>应用程序超时</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>超时（分钟）：</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 禁用超时</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>密码过期</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>过期（天）：</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>删除文件时确认</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>首选加密方式：</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 位</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 位</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 位</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 位</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>备份选项</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>备份位置</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>应用程序数据</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>我的文档</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>备份保留</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>启用自动备份保留</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>保留备份数量：</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>挂载选项</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>挂载位置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>启用此选项后，用户可以更改单个保险库的密码。</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>启用单独的保险库密码选项</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自动启动</translation>
    </message>
    <message>
        <source>Startup on login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>重置记住的密码</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>您需要重新启动应用程序才能使这些更改生效</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;请等待备份完成后再退出程序或弹出 U 盘。备份所需时间取决于保险库中存储的数据量，可能需要几分钟。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>选择目标文件夹：</translation>
    </message>
</context>
<context>
    <name>QELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>无法打开文件进行读取 %1
错误：%2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>无法打开文件进行写入 %1
错误：%2</translation>
    </message>
    <message>
        <source>The destination is a link</source>
        <translation>目标是一个链接</translation>
    </message>
</context>
<context>
    <name>QELFile</name>
    <message>
        <source>File without a container.</source>
        <translation>文件没有所属容器。</translation>
    </message>
    <message>
        <source>Invalid file name.</source>
        <translation>文件名无效。</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>文件 %1 不存在</translation>
    </message>
    <message>
        <source>Encryption failed.</source>
        <translation>加密失败。</translation>
    </message>
    <message>
        <source>Invalid Crypto Worker.</source>
        <translation>加密工作线程无效。</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>加密文件不存在。</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>文件 [%1] 已被锁定。
请关闭锁定该文件的应用程序，然后重试。</translation>
    </message>
    <message>
        <source>Decryption failed.</source>
        <translation>解密失败。</translation>
    </message>
    <message>
        <source>Another file is being encrypted or decrypted.</source>
        <translation>另一个文件正在加密或解密。</translation>
    </message>
</context>
<context>
    <name>QELKey</name>
    <message>
        <source>The password contains characters that cannot be used in a password. Please use only letters, digits and signs of Western European languages.</source>
        <translation>密码包含不能在密码中使用的字符。请仅使用西欧语言的字母、数字和符号。</translation>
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
        <translation>预计剩余时间：0.00 分钟</translation>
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
        <translation>预计剩余时间：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
</context>
<context>
    <name>QELRegister</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>· Welcome</source>
        <translation>· 欢迎</translation>
    </message>
    <message>
        <source>. Choose device</source>
        <translation>. 选择设备</translation>
    </message>
    <message>
        <source>· Create a password </source>
        <translation>· 创建密码 </translation>
    </message>
    <message>
        <source>. Configuring</source>
        <translation>. 正在配置</translation>
    </message>
    <message>
        <source>· Complete</source>
        <translation>· 完成</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; 最终用户许可协议&lt;/h3&gt;&lt;p&gt;使用 Vantrel&amp;#8482; 之前，请阅读以下条款。勾选下面的复选框即表示您同意这些条款。&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; 是授予许可而非出售。您可以在您拥有或控制的计算机和 U 盘上安装和使用它。&lt;/p&gt;&lt;p&gt;2. 您须对自己的主密码负责。没有主密码，保险库中的文件将无法恢复：请妥善记录主密码，并备份您的保险库。&lt;/p&gt;&lt;p&gt;3. 除法律允许的情况外，您不得对本程序进行逆向工程、转售或再分发。&lt;/p&gt;&lt;p&gt;4. 本程序按“原样”提供，不附带任何形式的担保。对于因使用本程序而造成的任何数据丢失或损害，制造商概不负责。&lt;/p&gt;&lt;p&gt;5. 本程序可能会联系制造商的更新服务以检查新版本。不会发送任何文件内容和密码。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>我接受许可条款</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Welcome to Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Thank you for choosing Vantrel&amp;#8482; data protection software, the smart way to protect your private digitall files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;欢迎使用 Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;感谢您选择 Vantrel&amp;#8482; 数据保护软件，这是保护您私人数字文件的明智之选。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>安装在此计算机上</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>主机名：</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>安装在此 U 盘上</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below</source>
        <translation>请从下面的列表中选择一个 USB 驱动器</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬件 ID</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;创建密码&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>创建密码：</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虚拟键盘</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密码提示：（可选）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您可以在此输入密码提示，帮助您记住密码。&lt;/p&gt;&lt;p&gt;提示以未加保护的形式保存在此计算机上，因此绝不能泄露您的密码。&lt;/p&gt;&lt;p&gt;示例：对于密码 &lt;b&gt;pondLisbon&lt;/b&gt;，提示可以是 &lt;b&gt;water&lt;/b&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密码强度：</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 个以上字符</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大写和小写字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用数字和字母数字字符</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字符（#, $, !, %, &amp;&amp;, ^, *）</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>设置完成</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Your vault and settings are ready on the flash drive. The portable program was not copied onto the drive: open the drive&apos;s vault with Vantrel on this computer.</source>
        <translation>您的保险库和设置已在 U 盘上准备就绪。便携版程序未复制到该驱动器：请在此计算机上用 Vantrel 打开该驱动器上的保险库。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保险库结构。本程序无法继续。</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>无法在“%1”中保存保险库列表。请确保驱动器已插入且可写入，然后重试。</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>输入密码以解锁保险库：</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>该密码不是此保险库的正确密码。是否要重试？</translation>
    </message>
    <message>
        <source>The vault in &quot;%1&quot; cannot be opened.</source>
        <translation>无法打开“%1”中的保险库。</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>您的计算机上已存在保险库。是否要使用该保险库？</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>U 盘上已存在保险库。是否要使用该保险库？</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>密码必须至少包含六个字符。请确保输入正确。</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>两次输入的密码不匹配。请确保两次都输入正确。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>“%1”中已有保险库。它保持原样。</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Please make sure that the folder can be written to, then try again.</source>
        <translation>无法写入设置文件。请确保该文件夹可写入，然后重试。</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>下载的软件包中没有可复制到 U 盘的程序。</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive:
%1</source>
        <translation>无法将便携版程序完整复制到 U 盘：
%1</translation>
    </message>
</context>
<context>
    <name>QELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>同步进度：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同步</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - 文件删除确认</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>下面列出的文件将被永久删除。是否继续？
如果继续，将无法恢复此文件。

 %1</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修复已成功完成。</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>同步已成功完成。</translation>
    </message>
    <message>
        <source>Synchronization finished with problems:

%1</source>
        <translation>同步已完成，但出现问题：

%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>不删除</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>记住我的选择，不再询问</translation>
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
        <translation>进行中</translation>
    </message>
</context>
<context>
    <name>QELView</name>
    <message>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>QelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>加密类型：</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>文件总数：</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>总存储空间：</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>完整物理路径：</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>设置保险库密码</translation>
    </message>
    <message>
        <source>Repair vault </source>
        <translation>修复保险库 </translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>同步对象：</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>本地文件夹</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>保险库文件夹</translation>
    </message>
    <message>
        <source>Add a folder to synchronise with</source>
        <translation>添加要同步的文件夹</translation>
    </message>
    <message>
        <source>Remove the selected peer</source>
        <translation>移除所选同步对象</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>请选择要同步的文件夹：</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with this vault.</source>
        <translation>文件夹 %1 已与此保险库同步。</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>无法将同步对象存储在保险库的文件夹中。</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be removed.</source>
        <translation>无法移除同步对象。</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>请输入用于加密密钥的新密码：</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>请重试并输入密码</translation>
    </message>
    <message>
        <source>The password must not begin or end with a blank. Please try again.</source>
        <translation>密码的开头和结尾不能是空格。请重试。</translation>
    </message>
    <message>
        <source>Please enter the new password again:</source>
        <translation>请再次输入新密码：</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>无法设置保险库密码。</translation>
    </message>
    <message>
        <source>The vault password could not be stored in the vault&apos;s folder. The previous one still applies.</source>
        <translation>无法将保险库密码存储在保险库的文件夹中。原密码仍然有效。</translation>
    </message>
    <message>
        <source>The vault password was set.</source>
        <translation>保险库密码已设置。</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>修复进度</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>开始修复索引文件</translation>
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
        <translation>对话框</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;欢迎使用还原向导。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;本向导将引导您完成从以前的备份还原当前数据的过程。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>请选择要从备份文件还原的位置，然后单击“下一步”继续。</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请选择要还原的备份，然后单击“下一步”继续。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>时间</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;所选备份的加密密钥不可用。&lt;/p&gt;&lt;p&gt;备份中存有该密钥的副本，但受密码保护。&lt;/p&gt;&lt;p&gt;请输入创建备份时使用的密码，然后单击“下一步”继续。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;密码：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您输入的密码不正确。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请返回并重试。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;单击“还原”后，所选保险库中的所有数据将被备份中的数据替换。&lt;/p&gt;&lt;p&gt;如需在继续之前进行更改，请单击“上一步”。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;正在还原备份数据。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;没有其他可用的备份文件。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;数据还原成功！&lt;br/&gt;&lt;/p&gt;&lt;p&gt;现在您可以关闭本向导并访问还原的数据。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - 还原向导</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>选择要还原的保险库</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>其他未列出的保险库</translation>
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
        <translation>对话框</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>在下面选择要还原的文件：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>还原 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1（修订版本 %2） </translation>
    </message>
    <message>
        <source>The vault file is a link.</source>
        <translation>保险库文件是一个链接。</translation>
    </message>
    <message>
        <source>The revision could not be read whole.</source>
        <translation>无法完整读取该修订版本。</translation>
    </message>
    <message>
        <source>The previous version could not be restored; the file is unchanged.</source>
        <translation>无法还原以前的版本；文件未更改。</translation>
    </message>
    <message>
        <source>The vault&apos;s index could not be saved.</source>
        <translation>无法保存保险库的索引。</translation>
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
        <translation>Vantrel - 更新配置</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>您希望多久检查一次更新？</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>每周一次</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>每两周一次</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>每月一次</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即检查更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>感谢您使用 %1
您正在使用 %1 %2。目前没有可用的更新。
请稍后再试。</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - 有新版本可用</translation>
    </message>
    <message>
        <source>%1 could not check for updates. Please make sure that you are connected to the internet and try again later.</source>
        <translation>%1 无法检查更新。请确保您已连接到互联网，然后稍后再试。</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>The download address &quot;%1&quot; is not a secure (https) address.</source>
        <translation>下载地址“%1”不是安全的（https）地址。</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>无法保存文件 %1：%2。</translation>
    </message>
    <message>
        <source>The signature of the download is too large.</source>
        <translation>下载的签名过大。</translation>
    </message>
    <message>
        <source>The download is larger than an update can be.</source>
        <translation>下载内容超出了更新可能的大小。</translation>
    </message>
    <message>
        <source>The download was redirected to an address that is not secure.</source>
        <translation>下载被重定向到不安全的地址。</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>下载被重定向的次数过多。</translation>
    </message>
</context>
<context>
    <name>UpdateInstaller</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>下载签名验证失败。</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>安装过程失败。</translation>
    </message>
    <message>
        <source>The update holds a link, which is never installed: &quot;%1&quot;</source>
        <translation>更新中包含链接，链接永远不会被安装：“%1”</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>无法读取“%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the way of the update.</source>
        <translation>“%1”妨碍了更新。</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>无法替换“%1”：%2</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>现在开始同步文件。</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>有 %1 个文件需要同步。</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>版本信息已是最新。</translation>
    </message>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>版本控制需要更新 %1 个文件的信息。</translation>
    </message>
</context>
<context>
    <name>VTLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>创建密码</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>创建密码：</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虚拟键盘</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密码提示：（可选）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您可以在此输入密码提示，帮助您记住密码。&lt;/p&gt;&lt;p&gt;提示以未加保护的形式保存在此计算机上，因此绝不能泄露您的密码。&lt;/p&gt;&lt;p&gt;示例：对于密码 &lt;b&gt;pondLisbon&lt;/b&gt;，提示可以是 &lt;b&gt;water&lt;/b&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密码强度：</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>密码建议：</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 个以上字符</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大写和小写字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用数字和字母数字字符</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字符（#, $, !, %, &amp;&amp;, ^, *）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>VaultFolderRemoval</name>
    <message>
        <source>The vault has no folder.</source>
        <translation>该保险库没有文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 is the root of the file system.</source>
        <translation>文件夹 %1 是文件系统的根目录。</translation>
    </message>
    <message>
        <source>The folder %1 is your home folder.</source>
        <translation>文件夹 %1 是您的主文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 is the root of a drive.</source>
        <translation>文件夹 %1 是驱动器的根目录。</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>The repair was cancelled. Nothing was changed.</source>
        <translation>修复已取消。未做任何更改。</translation>
    </message>
    <message>
        <source>The vault&apos;s folder could not be read completely. Nothing was changed.</source>
        <translation>无法完整读取保险库的文件夹。未做任何更改。</translation>
    </message>
    <message>
        <source>No encrypted files were found in the vault&apos;s folder. Nothing was changed.</source>
        <translation>在保险库的文件夹中未找到加密文件。未做任何更改。</translation>
    </message>
    <message>
        <source>The vault is in use. Please try again later. Nothing was changed.</source>
        <translation>保险库正在使用中。请稍后再试。未做任何更改。</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The previous index was kept.</source>
        <translation>无法保存修复后的索引。已保留原索引。</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be written to. Nothing was changed.</source>
        <translation>无法写入文件夹 %1。未做任何更改。</translation>
    </message>
    <message>
        <source>The restore was cancelled. Nothing was changed.</source>
        <translation>还原已取消。未做任何更改。</translation>
    </message>
    <message>
        <source>The backup could not be copied completely (is the disk full?). Nothing was changed.</source>
        <translation>无法完整复制备份（磁盘是否已满？）。未做任何更改。</translation>
    </message>
    <message>
        <source>The key of this backup does not open the vault index it holds. Nothing was changed.</source>
        <translation>此备份的密钥无法打开其中的保险库索引。未做任何更改。</translation>
    </message>
    <message>
        <source>The vault index in this backup is missing or damaged. Nothing was changed.</source>
        <translation>此备份中的保险库索引缺失或已损坏。未做任何更改。</translation>
    </message>
    <message>
        <source>This vault is no longer in your vault list.</source>
        <translation>此保险库已不在您的保险库列表中。</translation>
    </message>
    <message>
        <source>The folder of vault %1 cannot be found. Connect the drive that holds it and try again.</source>
        <translation>找不到保险库 %1 的文件夹。请连接存有它的驱动器，然后重试。</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced (is it in use?). Nothing was changed.</source>
        <translation>无法替换保险库 %1 的文件夹（是否正在使用？）。未做任何更改。</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced. Nothing was changed.</source>
        <translation>无法替换保险库 %1 的文件夹。未做任何更改。</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1). Your vault was left as it was.</source>
        <translation>无法打开还原的保险库（%1）。您的保险库保持原样。</translation>
    </message>
    <message>
        <source>The vault was restored, but its index could not be saved.</source>
        <translation>保险库已还原，但无法保存其索引。</translation>
    </message>
    <message>
        <source>This backup holds no readable vault version file.</source>
        <translation>此备份中没有可读取的保险库版本文件。</translation>
    </message>
    <message>
        <source>This vault is already in your vault list: choose it by its name to restore it.</source>
        <translation>此保险库已在您的保险库列表中：请按名称选择它进行还原。</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>请选择要保存保险库的文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty. Please choose another folder.</source>
        <translation>文件夹 %1 已存在且不为空。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1).</source>
        <translation>无法打开还原的保险库（%1）。</translation>
    </message>
</context>
<context>
    <name>VaultStatus</name>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>，保险库保护：%1</translation>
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
        <translation> （%1 个项目）</translation>
    </message>
    <message>
        <source> (1 item)</source>
        <translation> （1 个项目）</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>虚拟键盘</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>显示明文</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>安全级别</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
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
        <translation>重置</translation>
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
        <translation>最终用户许可协议</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik End User License Agreement&lt;/h3&gt;&lt;p&gt;This agreement covers the Dravik USB flash drive and the software supplied with it.&lt;/p&gt;&lt;p&gt;1. You may use the supplied software with the Dravik flash drive that it came with.&lt;/p&gt;&lt;p&gt;2. Dravik gives no warranty for the software beyond what the law requires, and is not liable for any loss of data.&lt;/p&gt;&lt;p&gt;3. Keep your password safe: files protected with it cannot be recovered without it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik 最终用户许可协议&lt;/h3&gt;&lt;p&gt;本协议适用于 Dravik U 盘及其随附的软件。&lt;/p&gt;&lt;p&gt;1. 您可以将随附的软件与其随附的 Dravik U 盘一起使用。&lt;/p&gt;&lt;p&gt;2. 除法律要求外，Dravik 不对软件提供任何担保，也不对任何数据丢失承担责任。&lt;/p&gt;&lt;p&gt;3. 请妥善保管您的密码：受密码保护的文件在没有密码的情况下无法恢复。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>我接受许可条款</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Vantrel&amp;#8482; software for Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The Vantrel&amp;#8482; software on this drive is licensed to you under the Vantrel&amp;#8482; End User License Agreement, supplied with it as part of the Dravik edition.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;适用于 Dravik 的 Vantrel&amp;#8482; 软件&lt;/b&gt;&lt;/p&gt;&lt;p&gt;此驱动器上的 Vantrel&amp;#8482; 软件依据 Vantrel&amp;#8482; 最终用户许可协议授权给您使用，该协议作为 Dravik 版的一部分随软件提供。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>数据保护</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>保护文件的 4 种方法</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>将文件拖放到主界面</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>将文件复制并粘贴到主界面</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>单击“添加文件”按钮浏览并添加文件</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>使用“备份数据”防止数据丢失</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再显示</translation>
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
        <translation>最终用户许可协议</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; 最终用户许可协议&lt;/h3&gt;&lt;p&gt;使用 Vantrel&amp;#8482; 之前，请阅读以下条款。勾选下面的复选框即表示您同意这些条款。&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; 是授予许可而非出售。您可以在您拥有或控制的计算机和 U 盘上安装和使用它。&lt;/p&gt;&lt;p&gt;2. 您须对自己的主密码负责。没有主密码，保险库中的文件将无法恢复：请妥善记录主密码，并备份您的保险库。&lt;/p&gt;&lt;p&gt;3. 除法律允许的情况外，您不得对本程序进行逆向工程、转售或再分发。&lt;/p&gt;&lt;p&gt;4. 本程序按“原样”提供，不附带任何形式的担保。对于因使用本程序而造成的任何数据丢失或损害，制造商概不负责。&lt;/p&gt;&lt;p&gt;5. 本程序可能会联系制造商的更新服务以检查新版本。不会发送任何文件内容和密码。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>我接受许可条款</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
</TS>
