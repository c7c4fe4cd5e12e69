<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Backup data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was cancelled. Vaults backed up: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup of these vaults failed: %1. Their older backups were kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;You can type a password hint here, to help you remember your password. &lt;/p&gt;&lt;p&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/p&gt;&lt;p&gt;enough that nobody can guess your password. &lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;riverOtters&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password hint must not contain the password. Please choose another hint.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyProgressWindow</name>
    <message>
        <source>Copy File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying File &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DravikRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;The latest encryption technology now keeps your files in &lt;span style=&quot;color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;. Nobody can reach your private documents, photos or other files if your Dravik USB flash drive is lost or falls into the wrong hands.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;You can back your data up at any time with the included Backup utility.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 for vault drives cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder for the drive of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FUSE is not available (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fusermount3 is not installed (package fuse3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FUSE could not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FUSE could not mount %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the NFS mount failed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault %1 cannot be shown as a drive: %2. The vault stays open in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the administrator may mount NFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the NFS client is not installed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are sent over https only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reply is larger than expected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalDrop</name>
    <message>
        <source>Moving file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exist. Would you like to replace the existing file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is exisitng. Would you like to replace the existing folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1. It will be saved again shortly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. It will be saved again shortly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of the vault %1 cannot be reached. The change is kept and saved once the vault&apos;s drive is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n vault(s) could not be loaded from the drive that was attached.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure writing the filesystems file. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as the name of a vault. Please choose a folder with another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected folder already holds a vault. Use &quot;Add Existing Vault&quot; to add it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A vault cannot be made in the program&apos;s settings folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected folder lies inside the vault &quot;%1&quot; or holds it. Please choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write vault structure. The vault was not created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written. The vault was not created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of your vaults could not be written. The vault was not created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A vault with the same name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index of this vault cannot be read (err=%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index of this vault cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password could not be changed, because the list of your vaults could not be written. Your current password stays valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all selected files could be extracted to: [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temporary folder for opened files cannot be used:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault cannot be disconnected while files are being transferred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key file of the vault %1 cannot be written, so the vault could not be added again later. It stays connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - How to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid installation of Vantrel detected. Would you like to register a device now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: the private folder for opened files cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or a program launcher. Opening it starts it. Do you want to open it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document [%1] could not be opened: the desktop&apos;s program for opening documents (xdg-open) could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applications Files (*.desktop);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder to add to is no longer available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault was restored, but the list of vaults could not be saved. It will be saved again shortly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was cancelled. Your older backups were kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup of vault %1 failed (is the disk full?). Your older backups were kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be copied or cut because its name or the name of a folder above it holds the character |. Rename it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items can only be copied or moved between vaults that have the same password and encryption method. These items were left where they are:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These items could not be moved:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These items could not be copied:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be opened:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault %1 is not mounted as a drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file manager could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web browser could not be started. The support page is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait until the current transfer of files has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Update Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update was downloaded and checked, but %1 is installed in a folder that it cannot change (&quot;%2&quot;). Please install the update with your system&apos;s software tools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update has been installed. %1 will now close; start it again to use the new version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault index is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Yes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>New Flash Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantrel is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand alone flash drive.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please drag a flash drive onto the area below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This flash drive has already been set up for %1: it holds its settings. Nothing on the drive has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This flash drive already holds a vault in &quot;%1&quot;. It has been left as it is; use Add Existing Vault to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download address of the portable program is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive. Please make sure that the drive has enough free space and is not write-protected, then try again.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings cannot be written to the flash drive. Please make sure that the drive can be written to, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault could not be created on the flash drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the folder can be written to, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup on login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;Please wait for backup completion before exiting or ejecting your flash drive. Depending on the size of your vault, your backup may take a few minutes, depending on the amount of data you have stored in your vault, the backup may take up to a few minutes.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination is a link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QELFile</name>
    <message>
        <source>File without a container.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Crypto Worker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decryption failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another file is being encrypted or decrypted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QELKey</name>
    <message>
        <source>The password contains characters that cannot be used in a password. Please use only letters, digits and signs of Western European languages.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QELProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QELRegister</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Choose device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· Create a password </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Configuring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Welcome to Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Thank you for choosing Vantrel&amp;#8482; data protection software, the smart way to protect your private digitall files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Create Password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your vault and settings are ready on the flash drive. The portable program was not copied onto the drive: open the drive&apos;s vault with Vantrel on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault in &quot;%1&quot; cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file cannot be written. Please make sure that the folder can be written to, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization finished with problems:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QELTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QELView</name>
    <message>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair vault </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a folder to synchronise with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected peer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with this vault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The synchronisation peer could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password must not begin or end with a blank. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the new password again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault password could not be stored in the vault&apos;s folder. The previous one still applies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault password was set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault file is a link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The revision could not be read whole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous version could not be restored; the file is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault&apos;s index could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Vantrel - New Version Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Vantrel - Updates configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not check for updates. Please make sure that you are connected to the internet and try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>The download address &quot;%1&quot; is not a secure (https) address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signature of the download is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download is larger than an update can be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download was redirected to an address that is not secure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateInstaller</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update holds a link, which is never installed: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the way of the update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VTLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VaultFolderRemoval</name>
    <message>
        <source>The vault has no folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is the root of the file system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is your home folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is the root of a drive.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>The repair was cancelled. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault&apos;s folder could not be read completely. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No encrypted files were found in the vault&apos;s folder. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault is in use. Please try again later. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The previous index was kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be written to. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restore was cancelled. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup could not be copied completely (is the disk full?). Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key of this backup does not open the vault index it holds. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault index in this backup is missing or damaged. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This vault is no longer in your vault list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of vault %1 cannot be found. Connect the drive that holds it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced (is it in use?). Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1). Your vault was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault was restored, but its index could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup holds no readable vault version file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This vault is already in your vault list: choose it by its name to restore it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty. Please choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VaultStatus</name>
    <message>
        <source>, Vault Protection: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (1 item)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik_eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik End User License Agreement&lt;/h3&gt;&lt;p&gt;This agreement covers the Dravik USB flash drive and the software supplied with it.&lt;/p&gt;&lt;p&gt;1. You may use the supplied software with the Dravik flash drive that it came with.&lt;/p&gt;&lt;p&gt;2. Dravik gives no warranty for the software beyond what the law requires, and is not liable for any loss of data.&lt;/p&gt;&lt;p&gt;3. Keep your password safe: files protected with it cannot be recovered without it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Vantrel&amp;#8482; software for Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The Vantrel&amp;#8482; software on this drive is licensed to you under the Vantrel&amp;#8482; End User License Agreement, supplied with it as part of the Dravik edition.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dravik_howto</name>
    <message>
        <source>Data Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
