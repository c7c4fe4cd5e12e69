<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Softwarelizenzvertrag</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Aktuelle Größe</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Letzte Sicherung</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 - Backup data</source>
        <translation>%1 – Daten sichern</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Vor %1 Tagen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Gerade eben</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>The backup was cancelled. Vaults backed up: %1.</source>
        <translation>Die Sicherung wurde abgebrochen. Gesicherte Tresore: %1.</translation>
    </message>
    <message>
        <source>The backup of these vaults failed: %1. Their older backups were kept.</source>
        <translation>Die Sicherung dieser Tresore ist fehlgeschlagen: %1. Ihre älteren Sicherungen wurden beibehalten.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Die Sicherung wurde erfolgreich abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Geben Sie Ihr aktuelles Passwort ein:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Geben Sie Ihr neues Passwort ein:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>Bestätigen Sie Ihr neues Passwort:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Passworthinweis: (optional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;You can type a password hint here, to help you remember your password. &lt;/p&gt;&lt;p&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/p&gt;&lt;p&gt;enough that nobody can guess your password. &lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;riverOtters&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="font-size:10pt"&gt;&lt;p&gt;Hier können Sie einen Passworthinweis eingeben, der Ihnen hilft, sich an Ihr Passwort zu erinnern. &lt;/p&gt;&lt;p&gt;Wählen Sie ein Wort oder eine Wendung, die deutlich genug ist, um Sie zu erinnern, aber so vage, &lt;/p&gt;&lt;p&gt;dass niemand Ihr Passwort erraten kann. &lt;/p&gt;&lt;p&gt;Beispiel: Für das Passwort &lt;b&gt;riverOtters&lt;/b&gt; könnte der Hinweis &lt;b&gt;Wasser&lt;/b&gt; lauten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Passwortstärke:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Passwortempfehlungen:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Mehr als 6 Zeichen verwenden</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Groß- und Kleinbuchstaben verwenden</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Ziffern und Buchstaben verwenden</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Sonderzeichen verwenden (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint must not contain the password. Please choose another hint.</source>
        <translation>Der Passworthinweis darf das Passwort nicht enthalten. Bitte wählen Sie einen anderen Hinweis.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Möchten Sie die Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Diese Frage nicht mehr stellen.</translation>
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
    <name>CopyProgressWindow</name>
    <message>
        <source>Copy File</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>Copying File &apos;%1&apos;</source>
        <translation>Datei „%1“ wird kopiert</translation>
    </message>
</context>
<context>
    <name>DravikRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style="color:#646464;"&gt;Sorgenfrei in der digitalen Welt von heute&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;The latest encryption technology now keeps your files in &lt;span style=&quot;color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;. Nobody can reach your private documents, photos or other files if your Dravik USB flash drive is lost or falls into the wrong hands.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;You can back your data up at any time with the included Backup utility.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="font-family:Calibri; font-size:11pt; color:#969696;"&gt;Modernste Verschlüsselungstechnik bewahrt Ihre Dateien jetzt in einem &lt;span style="color:#00aa00;"&gt;sicheren Dateispeicher&lt;/span&gt; auf. Niemand kann auf Ihre privaten Dokumente, Fotos oder anderen Dateien zugreifen, wenn Ihr Dravik-USB-Stick verloren geht oder in falsche Hände gerät.&lt;/p&gt;&lt;p style="font-family:Calibri; font-size:11pt; color:#969696;"&gt;Mit dem mitgelieferten Sicherungsprogramm können Sie Ihre Daten jederzeit sichern.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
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
        <translation>Keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 for vault drives cannot be used.</source>
        <translation>Der Ordner %1 für Tresorlaufwerke kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>No folder for the drive of %1.</source>
        <translation>Kein Ordner für das Laufwerk von %1.</translation>
    </message>
    <message>
        <source>FUSE is not available (%1)</source>
        <translation>FUSE ist nicht verfügbar (%1)</translation>
    </message>
    <message>
        <source>fusermount3 is not installed (package fuse3)</source>
        <translation>fusermount3 ist nicht installiert (Paket fuse3)</translation>
    </message>
    <message>
        <source>FUSE could not start</source>
        <translation>FUSE konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>FUSE could not mount %1</source>
        <translation>FUSE konnte %1 nicht einbinden</translation>
    </message>
    <message>
        <source>the NFS mount failed (%1)</source>
        <translation>das Einbinden über NFS ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>The vault %1 cannot be shown as a drive: %2. The vault stays open in this window.</source>
        <translation>Der Tresor %1 kann nicht als Laufwerk angezeigt werden: %2. Der Tresor bleibt in diesem Fenster geöffnet.</translation>
    </message>
    <message>
        <source>only the administrator may mount NFS</source>
        <translation>nur der Administrator darf NFS einbinden</translation>
    </message>
    <message>
        <source>the NFS client is not installed</source>
        <translation>der NFS-Client ist nicht installiert</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are sent over https only</source>
        <translation>Anmeldedaten werden nur über HTTPS gesendet</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Zeitüberschreitung bei der Verbindung zum entfernten Server</translation>
    </message>
    <message>
        <source>The reply is larger than expected</source>
        <translation>Die Antwort ist größer als erwartet</translation>
    </message>
</context>
<context>
    <name>LocalDrop</name>
    <message>
        <source>Moving file...</source>
        <translation>Datei wird verschoben...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Datei wird kopiert...</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>Element wird entschlüsselt...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 – Löschen der Datei bestätigen</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Bitte wählen Sie einen Ordner, in den die Datei(en) entpackt werden sollen:</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> – Zu verschlüsselnde Dateien auswählen</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Hier können keine Dateien hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>Möchten Sie die Originaldatei(en) vollständig von Ihrem Computer entfernen?</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>Sie sind dabei, die Originaldatei(en) sicher von Ihrem Computer zu löschen. Nach dem Entfernen können Sie diese Datei(en) nicht wiederherstellen. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Datei wird kopiert...</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exist. Would you like to replace the existing file?</source>
        <translation>Die Datei „%1“ ist bereits vorhanden. Möchten Sie die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>Ordner wird kopiert...</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is exisitng. Would you like to replace the existing folder?</source>
        <translation>Der Ordner „%1“ ist bereits vorhanden. Möchten Sie den vorhandenen Ordner ersetzen?</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1. It will be saved again shortly.</source>
        <translation>Die Liste der Tresore konnte nicht in %1 gespeichert werden. Sie wird in Kürze erneut gespeichert.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. It will be saved again shortly.</source>
        <translation>Der Tresor %1 konnte nicht gespeichert werden. Er wird in Kürze erneut gespeichert.</translation>
    </message>
    <message>
        <source>The folder of the vault %1 cannot be reached. The change is kept and saved once the vault&apos;s drive is back.</source>
        <translation>Der Ordner des Tresors %1 ist nicht erreichbar. Die Änderung bleibt erhalten und wird gespeichert, sobald das Laufwerk des Tresors wieder verfügbar ist.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 kann nicht fortfahren, weil das verwendete USB-Laufwerk entfernt wurde. Klicken Sie auf OK, um %1 zu beenden</translation>
    </message>
    <message numerus="yes">
        <source>%n vault(s) could not be loaded from the drive that was attached.</source>
        <translation>
            <numerusform>%n Tresor konnte nicht von dem angeschlossenen Laufwerk geladen werden.</numerusform>
            <numerusform>%n Tresore konnten nicht von dem angeschlossenen Laufwerk geladen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Ihr Passwort ist nicht korrekt. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Sie haben die maximale Anzahl (10) an Anmeldeversuchen überschritten. Sie müssen 1 Minute warten, bevor Sie sich erneut anmelden können.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Fehler beim Lesen der Dateisystemdatei (Fehler=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Der Tresor auf Ihrem USB-Stick fehlt. Möchten Sie einen neuen erstellen?</translation>
    </message>
    <message>
        <source>Failure writing the filesystems file. Please try again.</source>
        <translation>Fehler beim Schreiben der Dateisystemdatei. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Dieses Programm kann nicht fortfahren.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Passworthinweis</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Es gibt bereits einen Tresor mit dem angegebenen Namen. Geben Sie einen anderen Tresornamen an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as the name of a vault. Please choose a folder with another name.</source>
        <translation>„%1“ kann nicht als Name eines Tresors verwendet werden. Bitte wählen Sie einen Ordner mit einem anderen Namen.</translation>
    </message>
    <message>
        <source>The selected folder already holds a vault. Use &quot;Add Existing Vault&quot; to add it.</source>
        <translation>Der ausgewählte Ordner enthält bereits einen Tresor. Verwenden Sie „Vorhandenen Tresor hinzufügen“, um ihn hinzuzufügen.</translation>
    </message>
    <message>
        <source>A vault cannot be made in the program&apos;s settings folder.</source>
        <translation>Im Einstellungsordner des Programms kann kein Tresor angelegt werden.</translation>
    </message>
    <message>
        <source>The selected folder lies inside the vault &quot;%1&quot; or holds it. Please choose another folder.</source>
        <translation>Der ausgewählte Ordner liegt im Tresor „%1“ oder enthält ihn. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Bitte wählen Sie einen Speicherort für den neuen Tresor:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. The vault was not created.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Der Tresor wurde nicht erstellt.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written. The vault was not created.</source>
        <translation>Die Schlüsseldatei des neuen Tresors konnte nicht geschrieben werden. Der Tresor wurde nicht erstellt.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be written. The vault was not created.</source>
        <translation>Die Liste Ihrer Tresore konnte nicht geschrieben werden. Der Tresor wurde nicht erstellt.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Bitte wählen Sie den Ordner Ihres vorhandenen Tresors (Ihrer vorhandenen Tresore):</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Der ausgewählte Ordner enthält keinen Tresor.</translation>
    </message>
    <message>
        <source>A vault with the same name already exists.</source>
        <translation>Es gibt bereits einen Tresor mit demselben Namen.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>Bitte geben Sie einen neuen Namen ein</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Geben Sie Ihr Passwort ein, um den Tresor zu entsperren:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Bitte versuchen Sie es erneut und geben Sie ein Passwort ein</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read.</source>
        <translation>Die Schlüsseldatei dieses Tresors kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Das ist nicht das richtige Passwort für diesen Tresor. Möchten Sie es erneut versuchen?</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read (err=%1).</source>
        <translation>Der Index dieses Tresors kann nicht gelesen werden (Fehler=%1).</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read.</source>
        <translation>Der Index dieses Tresors kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Dieser Tresor kann nicht hinzugefügt werden. Der Fehler lautet: %1</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Ihr %1-Passwort ist abgelaufen. Für ein Höchstmaß an Sicherheit wird empfohlen, das Passwort regelmäßig zu ändern. Möchten Sie es jetzt ändern?</translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> – Passwort ändern</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Das eingegebene aktuelle Passwort ist ungültig. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your password could not be changed, because the list of your vaults could not be written. Your current password stays valid.</source>
        <translation>Ihr Passwort konnte nicht geändert werden, weil die Liste Ihrer Tresore nicht geschrieben werden konnte. Ihr aktuelles Passwort bleibt gültig.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Die ausgewählten Dateien werden entpackt nach: [%1]</translation>
    </message>
    <message>
        <source>Not all selected files could be extracted to: [%1]</source>
        <translation>Nicht alle ausgewählten Dateien konnten entpackt werden nach: [%1]</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Protokollierung aktiviert. Die Protokolldatei wird hier erstellt:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 wird bereits ausgeführt.</translation>
    </message>
    <message>
        <source>The temporary folder for opened files cannot be used:
%1</source>
        <translation>Der temporäre Ordner für geöffnete Dateien kann nicht verwendet werden:
%1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Möchten Sie den ausgewählten Tresor wirklich entfernen?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Das ausgewählte Element ist kein Tresor.</translation>
    </message>
    <message>
        <source>The vault cannot be disconnected while files are being transferred.</source>
        <translation>Der Tresor kann nicht getrennt werden, während Dateien übertragen werden.</translation>
    </message>
    <message>
        <source>The key file of the vault %1 cannot be written, so the vault could not be added again later. It stays connected.</source>
        <translation>Die Schlüsseldatei des Tresors %1 kann nicht geschrieben werden, daher könnte der Tresor später nicht erneut hinzugefügt werden. Er bleibt verbunden.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> – Anleitung</translation>
    </message>
    <message>
        <source>No valid installation of Vantrel detected. Would you like to register a device now?</source>
        <translation>Es wurde keine gültige Installation von Vantrel gefunden. Möchten Sie jetzt ein Gerät registrieren?</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> – Registrierung</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Dieser Tresor konnte nicht geladen werden. Möglicherweise befindet er sich auf einem anderen Computer, oder die ursprüngliche Tresordatei wurde manuell entfernt.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Tresor laden</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Der Speicherort des Tresors ist erreichbar, aber der Tresor konnte nicht geladen werden. Möchten Sie versuchen, den Tresor zu reparieren?</translation>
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
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Dieser Tresor konnte nicht geladen werden. Möglicherweise befindet er sich auf einem anderen Computer, oder die ursprüngliche Tresordatei wurde manuell entfernt. Der Fehler lautet: %1</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: the private folder for opened files cannot be used.</source>
        <translation>Die Datei [%1] kann nicht geöffnet werden: Der private Ordner für geöffnete Dateien kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>Diese Datei ist bereits geöffnet oder wird verwendet. Der Fehler lautet: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or a program launcher. Opening it starts it. Do you want to open it?</source>
        <translation>„%1“ ist ein Programm oder ein Programmstarter. Beim Öffnen wird es gestartet. Möchten Sie es öffnen?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened: the desktop&apos;s program for opening documents (xdg-open) could not be started.</source>
        <translation>Das Dokument [%1] konnte nicht geöffnet werden: Das Programm der Arbeitsumgebung zum Öffnen von Dokumenten (xdg-open) konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Es ist keine Standardanwendung zum Öffnen des Dokuments [%1] festgelegt</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop);;All files (*)</source>
        <translation>Anwendungsdateien (*.desktop);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The folder to add to is no longer available.</source>
        <translation>Der Ordner, zu dem hinzugefügt werden soll, ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Am Sicherungsort befindet sich keine Sicherungsdatei</translation>
    </message>
    <message>
        <source>The vault was restored, but the list of vaults could not be saved. It will be saved again shortly.</source>
        <translation>Der Tresor wurde wiederhergestellt, aber die Liste der Tresore konnte nicht gespeichert werden. Sie wird in Kürze erneut gespeichert.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Es gibt nichts zu sichern, da Ihr Tresor keine Daten enthält.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Der Tresor %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Sicherung läuft...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Die Sicherung wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>The backup was cancelled. Your older backups were kept.</source>
        <translation>Die Sicherung wurde abgebrochen. Ihre älteren Sicherungen wurden beibehalten.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed (is the disk full?). Your older backups were kept.</source>
        <translation>Die Sicherung des Tresors %1 ist fehlgeschlagen (ist der Datenträger voll?). Ihre älteren Sicherungen wurden beibehalten.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be copied or cut because its name or the name of a folder above it holds the character |. Rename it first.</source>
        <translation>„%1“ kann nicht kopiert oder ausgeschnitten werden, weil sein Name oder der Name eines übergeordneten Ordners das Zeichen | enthält. Benennen Sie es zuerst um.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>An diesem Ort gibt es bereits eine Datei mit demselben Namen. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Items can only be copied or moved between vaults that have the same password and encryption method. These items were left where they are:
%1</source>
        <translation>Elemente können nur zwischen Tresoren kopiert oder verschoben werden, die dasselbe Passwort und dieselbe Verschlüsselungsmethode haben. Diese Elemente wurden an ihrem Ort belassen:
%1</translation>
    </message>
    <message>
        <source>These items could not be moved:
%1</source>
        <translation>Diese Elemente konnten nicht verschoben werden:
%1</translation>
    </message>
    <message>
        <source>These items could not be copied:
%1</source>
        <translation>Diese Elemente konnten nicht kopiert werden:
%1</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Elemente werden verschoben...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Element wird kopiert...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Element wird verschoben...</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Möchten Sie das ausgewählte Element (die ausgewählten Elemente) wirklich löschen?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Sie haben ausgewählt, den Tresor mit dem Titel [%1] zu löschen. Alle Dateien in diesem Tresor werden ebenfalls gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Bitte geben Sie einen Namen für Ihren neuen Ordner ein:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Das Verzeichnis „%1“ konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Hier können Sie keinen Ordner erstellen.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>Der Ordner %1 enthält Zeichen, die nicht auf allen Plattformen erlaubt sind.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Es gibt bereits einen Ordner mit dem angegebenen Namen. Geben Sie einen anderen Ordnernamen an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Möchten Sie den ausgewählten Ordner wirklich entfernen?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Das ausgewählte Element ist kein Ordner.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Bitte geben Sie einen neuen Namen ein:                                        </translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Der Dateiname %1 enthält Zeichen, die nicht auf allen Plattformen erlaubt sind.</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Es gibt bereits ein Element mit dem angegebenen Namen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Die Anwendung kann die Datei nicht umbenennen</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>Möchten Sie diesen Ordner wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>Möchten Sie diese Datei wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>Möchten Sie diese %1 Elemente wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be opened:
%2</source>
        <translation>Der Tresor „%1“ konnte nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Die Dateinamenerweiterung wird geändert. Möchten Sie die Datei wirklich umbenennen?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Bitte wählen Sie einen Ordner, mit dem dieser Ordner synchronisiert werden soll:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with %2.</source>
        <translation>Der Ordner %1 wird bereits mit %2 synchronisiert.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>Der Synchronisationspartner konnte nicht im Ordner des Tresors gespeichert werden.</translation>
    </message>
    <message>
        <source>The vault %1 is not mounted as a drive.</source>
        <translation>Der Tresor %1 ist nicht als Laufwerk eingebunden.</translation>
    </message>
    <message>
        <source>The file manager could not be started.</source>
        <translation>Der Dateimanager konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The web browser could not be started. The support page is %1</source>
        <translation>Der Webbrowser konnte nicht gestartet werden. Die Supportseite ist %1</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> – Über</translation>
    </message>
    <message>
        <source>Please wait until the current transfer of files has finished.</source>
        <translation>Bitte warten Sie, bis die aktuelle Dateiübertragung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Suche nach Aktualisierungen... bitte warten</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 – Neue Version verfügbar</translation>
    </message>
    <message>
        <source>%1 - Update Configuration</source>
        <translation>%1 – Aktualisierungen einrichten</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Downloading the update...</source>
        <translation>Die Aktualisierung wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Die Prüfung der Download-Signatur ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Die Aktualisierung der Anwendung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The update was downloaded and checked, but %1 is installed in a folder that it cannot change (&quot;%2&quot;). Please install the update with your system&apos;s software tools.</source>
        <translation>Die Aktualisierung wurde heruntergeladen und geprüft, aber %1 ist in einem Ordner installiert, den es nicht ändern kann („%2“). Bitte installieren Sie die Aktualisierung mit den Softwarewerkzeugen Ihres Systems.</translation>
    </message>
    <message>
        <source>The update has been installed. %1 will now close; start it again to use the new version.</source>
        <translation>Die Aktualisierung wurde installiert. %1 wird jetzt beendet; starten Sie es erneut, um die neue Version zu verwenden.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Sprache auswählen]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Geben Sie Ihr Passwort ein</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mein Tresor</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mein Computer</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Hauptwerkzeugleiste</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Neuer Tresor</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Neuer USB-Stick</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Vorhandenen Tresor hinzufügen</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Tresor trennen</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>Datei(en) speichern unter...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>In Ordner verschieben...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Synchronisationspartner hinzufügen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Tresordaten sichern</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Tresordaten wiederherstellen</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>Online-Support</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versionierung</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Frühere Versionen anzeigen</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Im Finder zeigen</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Tresor sichern</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Ausgezeichnet</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Hier einen Tresor hinzufügen</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Hier eine Datei hinzufügen oder einen Ordner erstellen</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> – Bildschirmtastatur</translation>
    </message>
    <message>
        <source>The vault index is damaged.</source>
        <translation>Der Tresorindex ist beschädigt.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Doppelter Elementname.</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>USB-Stick</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nein </translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Element wird verschoben...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Element wird kopiert...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Elemente werden verarbeitet...</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>New Flash Drive</source>
        <translation>Neuer USB-Stick</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Willkommen beim Assistenten für neue Geräte.

Dieser Assistent führt Sie durch die Einrichtung eines neuen eigenständigen USB-Sticks.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Bitte wählen Sie ein USB-Laufwerk aus der folgenden Liste </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Vantrel is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Vantrel lädt Daten herunter und kopiert sie, um Ihren USB-Stick portabel zu machen. Dieser Vorgang kann einige Minuten dauern</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Installationsdateien werden heruntergeladen</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Daten werden auf den USB-Stick kopiert</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Das Gerät wurde erfolgreich eingerichtet!

Sie können diesen Assistenten jetzt schließen und das Gerät entfernen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand alone flash drive.
</source>
        <translation>Willkommen beim Assistenten für neue Geräte.

Dieser Assistent führt Sie durch die Einrichtung eines neuen eigenständigen USB-Sticks.
</translation>
    </message>
    <message>
        <source>Please drag a flash drive onto the area below:</source>
        <translation>Bitte ziehen Sie einen USB-Stick auf den folgenden Bereich:</translation>
    </message>
    <message>
        <source>This flash drive has already been set up for %1: it holds its settings. Nothing on the drive has been changed.</source>
        <translation>Dieser USB-Stick wurde bereits für %1 eingerichtet: Er enthält dessen Einstellungen. Auf dem Laufwerk wurde nichts geändert.</translation>
    </message>
    <message>
        <source>This flash drive already holds a vault in &quot;%1&quot;. It has been left as it is; use Add Existing Vault to open it.</source>
        <translation>Dieser USB-Stick enthält bereits einen Tresor in „%1“. Er wurde unverändert gelassen; verwenden Sie „Vorhandenen Tresor hinzufügen“, um ihn zu öffnen.</translation>
    </message>
    <message>
        <source>The download address of the portable program is not valid.</source>
        <translation>Die Downloadadresse des portablen Programms ist ungültig.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>Das heruntergeladene Paket enthält kein Programm, das auf den USB-Stick kopiert werden kann.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive. Please make sure that the drive has enough free space and is not write-protected, then try again.

%1</source>
        <translation>Das portable Programm konnte nicht vollständig auf den USB-Stick kopiert werden. Bitte stellen Sie sicher, dass das Laufwerk genügend freien Speicherplatz hat und nicht schreibgeschützt ist, und versuchen Sie es dann erneut.

%1</translation>
    </message>
    <message>
        <source>The settings cannot be written to the flash drive. Please make sure that the drive can be written to, then try again.</source>
        <translation>Die Einstellungen können nicht auf den USB-Stick geschrieben werden. Bitte stellen Sie sicher, dass das Laufwerk beschreibbar ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The vault could not be created on the flash drive.</source>
        <translation>Der Tresor konnte nicht auf dem USB-Stick erstellt werden.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>Die Tresorliste kann nicht in „%1“ gespeichert werden. Bitte stellen Sie sicher, dass das Laufwerk angeschlossen und beschreibbar ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the folder can be written to, then try again.</source>
        <translation>Die Tresorliste kann nicht in „%1“ gespeichert werden. Bitte stellen Sie sicher, dass der Ordner beschreibbar ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>„%1“ enthält bereits einen Tresor. Er wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Dieses Programm kann nicht fortfahren.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Zeitlimits</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Zeitlimit der Anwendung</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Zeitlimit in Minuten:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Zeitlimit deaktiviert</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Passwortablauf</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Ablauf in Tagen:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Bestätigung beim Löschen von Dateien</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Bevorzugte Verschlüsselungsmethode:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 Bit</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 Bit</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 Bit</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 Bit</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Speicherorte</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Sicherungsoptionen</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Sicherungsort</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Anwendungsdaten</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Eigene Dokumente</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Aufbewahrung von Sicherungen</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Automatische Aufbewahrung von Sicherungen aktivieren</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Anzahl aufzubewahrender Sicherungen:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Einbindungsoptionen</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Einbindungsort</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>Mit dieser Option kann der Benutzer das Passwort eines einzelnen Tresors ändern.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Option für separates Tresorpasswort aktivieren</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Startup on login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Automatische Anmeldung</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>gespeichertes Passwort zurücksetzen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Sie müssen die Anwendung neu starten, damit diese Änderungen wirksam werden</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Lucida Grande&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;Please wait for backup completion before exiting or ejecting your flash drive. Depending on the size of your vault, your backup may take a few minutes, depending on the amount of data you have stored in your vault, the backup may take up to a few minutes.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'Lucida Grande'; font-size:12pt; font-weight:400; font-style:normal;"&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-family:'MS Shell Dlg 2'; font-size:9pt; color:#000000;"&gt;Bitte warten Sie, bis die Sicherung abgeschlossen ist, bevor Sie das Programm beenden oder Ihren USB-Stick auswerfen. Je nach Größe Ihres Tresors und der Menge der darin gespeicherten Daten kann die Sicherung einige Minuten dauern.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Wählen Sie einen Zielordner:</translation>
    </message>
</context>
<context>
    <name>QELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Die Datei %1 kann nicht zum Lesen geöffnet werden
Fehler: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Die Datei %1 kann nicht zum Schreiben geöffnet werden
Fehler: %2</translation>
    </message>
    <message>
        <source>The destination is a link</source>
        <translation>Das Ziel ist eine Verknüpfung</translation>
    </message>
</context>
<context>
    <name>QELFile</name>
    <message>
        <source>File without a container.</source>
        <translation>Datei ohne Container.</translation>
    </message>
    <message>
        <source>Invalid file name.</source>
        <translation>Ungültiger Dateiname.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Die Datei %1 existiert nicht</translation>
    </message>
    <message>
        <source>Encryption failed.</source>
        <translation>Die Verschlüsselung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Invalid Crypto Worker.</source>
        <translation>Ungültiger Verschlüsselungsprozess.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>Die verschlüsselte Datei existiert nicht.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Die Datei [%1] ist gesperrt.
Bitte schließen Sie die Anwendung, die diese Datei sperrt, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Decryption failed.</source>
        <translation>Die Entschlüsselung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Another file is being encrypted or decrypted.</source>
        <translation>Eine andere Datei wird gerade ver- oder entschlüsselt.</translation>
    </message>
</context>
<context>
    <name>QELKey</name>
    <message>
        <source>The password contains characters that cannot be used in a password. Please use only letters, digits and signs of Western European languages.</source>
        <translation>Das Passwort enthält Zeichen, die in einem Passwort nicht verwendet werden können. Bitte verwenden Sie nur Buchstaben, Ziffern und Zeichen westeuropäischer Sprachen.</translation>
    </message>
</context>
<context>
    <name>QELProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Verschlüsselung läuft...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Geschätzte Restzeit: 0,00 Minuten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Geschätzte Restzeit:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
</context>
<context>
    <name>QELRegister</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>· Welcome</source>
        <translation>· Willkommen</translation>
    </message>
    <message>
        <source>. Choose device</source>
        <translation>. Gerät auswählen</translation>
    </message>
    <message>
        <source>· Create a password </source>
        <translation>· Passwort erstellen </translation>
    </message>
    <message>
        <source>. Configuring</source>
        <translation>. Einrichtung</translation>
    </message>
    <message>
        <source>· Complete</source>
        <translation>· Fertig</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; Endbenutzer-Lizenzvertrag&lt;/h3&gt;&lt;p&gt;Bitte lesen Sie diese Bedingungen, bevor Sie Vantrel&amp;#8482; verwenden. Indem Sie das Kästchen unten ankreuzen, stimmen Sie ihnen zu.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; wird lizenziert, nicht verkauft. Sie dürfen es auf den Computern und USB-Sticks installieren und verwenden, die Ihnen gehören oder unter Ihrer Kontrolle stehen.&lt;/p&gt;&lt;p&gt;2. Sie sind für Ihr Master-Passwort verantwortlich. Dateien in einem Tresor können ohne dieses Passwort nicht wiederhergestellt werden: Bewahren Sie eine sichere Notiz davon auf und erstellen Sie Sicherungen Ihrer Tresore.&lt;/p&gt;&lt;p&gt;3. Sie dürfen das Programm nicht zurückentwickeln, weiterverkaufen oder weitergeben, außer soweit gesetzlich zulässig.&lt;/p&gt;&lt;p&gt;4. Das Programm wird &amp;quot;wie besehen&amp;quot; ohne jegliche Gewährleistung bereitgestellt. Der Hersteller haftet nicht für Datenverluste oder für Schäden, die aus seiner Verwendung entstehen.&lt;/p&gt;&lt;p&gt;5. Das Programm kann den Aktualisierungsdienst des Herstellers kontaktieren, um nach neuen Versionen zu suchen. Dabei werden weder Dateiinhalte noch Passwörter übermittelt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Ich akzeptiere die Lizenzbedingungen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Welcome to Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Thank you for choosing Vantrel&amp;#8482; data protection software, the smart way to protect your private digitall files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt;"&gt;Willkommen bei Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Vielen Dank, dass Sie sich für die Datenschutzsoftware Vantrel&amp;#8482; entschieden haben – die clevere Art, Ihre privaten digitalen Dateien zu schützen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Auf diesem Computer installieren</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>Hostname:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Auf diesem USB-Stick installieren</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below</source>
        <translation>Bitte wählen Sie ein USB-Laufwerk aus der folgenden Liste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Create Password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;Passwort erstellen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Erstellen Sie Ihr Passwort:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bestätigen Sie Ihr Passwort:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Passworthinweis: (optional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier können Sie einen Passworthinweis eingeben, der Ihnen hilft, sich an Ihr Passwort zu erinnern.&lt;/p&gt;&lt;p&gt;Der Hinweis wird ungeschützt auf diesem Computer gespeichert und darf Ihr Passwort daher niemals verraten.&lt;/p&gt;&lt;p&gt;Beispiel: Für das Passwort &lt;b&gt;pondLisbon&lt;/b&gt; könnte der Hinweis &lt;b&gt;Wasser&lt;/b&gt; lauten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Passwortstärke:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Mehr als 6 Zeichen verwenden</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Groß- und Kleinbuchstaben verwenden</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Ziffern und Buchstaben verwenden</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Sonderzeichen verwenden (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Einrichtung abgeschlossen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Your vault and settings are ready on the flash drive. The portable program was not copied onto the drive: open the drive&apos;s vault with Vantrel on this computer.</source>
        <translation>Ihr Tresor und Ihre Einstellungen sind auf dem USB-Stick bereit. Das portable Programm wurde nicht auf das Laufwerk kopiert: Öffnen Sie den Tresor des Laufwerks mit Vantrel auf diesem Computer.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Dieses Programm kann nicht fortfahren.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>Die Tresorliste kann nicht in „%1“ gespeichert werden. Bitte stellen Sie sicher, dass das Laufwerk angeschlossen und beschreibbar ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Geben Sie Ihr Passwort ein, um den Tresor zu entsperren:</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Das ist nicht das richtige Passwort für diesen Tresor. Möchten Sie es erneut versuchen?</translation>
    </message>
    <message>
        <source>The vault in &quot;%1&quot; cannot be opened.</source>
        <translation>Der Tresor in „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Auf Ihrem Computer gibt es bereits einen Tresor. Möchten Sie diesen Tresor verwenden?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Auf dem USB-Stick gibt es bereits einen Tresor. Möchten Sie diesen Tresor verwenden?</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>Ihr Passwort muss mindestens sechs Zeichen lang sein. Bitte stellen Sie sicher, dass es korrekt eingegeben ist.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>Ihre Passwörter stimmen nicht überein. Bitte stellen Sie sicher, dass beide korrekt eingegeben sind.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>„%1“ enthält bereits einen Tresor. Er wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Please make sure that the folder can be written to, then try again.</source>
        <translation>Die Einstellungsdatei kann nicht geschrieben werden. Bitte stellen Sie sicher, dass der Ordner beschreibbar ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>Das heruntergeladene Paket enthält kein Programm, das auf den USB-Stick kopiert werden kann.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive:
%1</source>
        <translation>Das portable Programm konnte nicht vollständig auf den USB-Stick kopiert werden:
%1</translation>
    </message>
</context>
<context>
    <name>QELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Fortschritt der Synchronisation:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> – Synchronisation</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> – Bestätigung der Dateilöschung</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Die unten aufgeführte Datei wird endgültig gelöscht. Möchten Sie fortfahren?
Wenn Sie fortfahren, können Sie diese Datei nicht wiederherstellen.

 %1</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Die Reparatur wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Die Synchronisation wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Synchronization finished with problems:

%1</source>
        <translation>Die Synchronisation wurde mit Problemen beendet:

%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Nicht löschen</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Auswahl merken und nicht mehr fragen</translation>
    </message>
</context>
<context>
    <name>QELTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>In Bearbeitung</translation>
    </message>
</context>
<context>
    <name>QELView</name>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>QelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Verschlüsselungsart:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Gesamtzahl der Dateien:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Gesamter Speicherplatz:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Vollständiger physischer Pfad:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Tresorpasswort festlegen</translation>
    </message>
    <message>
        <source>Repair vault </source>
        <translation>Tresor reparieren </translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Synchronisationspartner:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokaler Ordner</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Tresorordner</translation>
    </message>
    <message>
        <source>Add a folder to synchronise with</source>
        <translation>Einen Ordner zum Synchronisieren hinzufügen</translation>
    </message>
    <message>
        <source>Remove the selected peer</source>
        <translation>Den ausgewählten Partner entfernen</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Bitte wählen Sie einen Ordner, mit dem synchronisiert werden soll:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with this vault.</source>
        <translation>Der Ordner %1 wird bereits mit diesem Tresor synchronisiert.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>Der Synchronisationspartner konnte nicht im Ordner des Tresors gespeichert werden.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be removed.</source>
        <translation>Der Synchronisationspartner konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Bitte geben Sie ein neues Passwort zum Verschlüsseln des Schlüssels ein:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Bitte versuchen Sie es erneut und geben Sie ein Passwort ein</translation>
    </message>
    <message>
        <source>The password must not begin or end with a blank. Please try again.</source>
        <translation>Das Passwort darf nicht mit einem Leerzeichen beginnen oder enden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please enter the new password again:</source>
        <translation>Bitte geben Sie das neue Passwort erneut ein:</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>Das Tresorpasswort konnte nicht festgelegt werden.</translation>
    </message>
    <message>
        <source>The vault password could not be stored in the vault&apos;s folder. The previous one still applies.</source>
        <translation>Das Tresorpasswort konnte nicht im Ordner des Tresors gespeichert werden. Das bisherige Passwort gilt weiterhin.</translation>
    </message>
    <message>
        <source>The vault password was set.</source>
        <translation>Das Tresorpasswort wurde festgelegt.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Fortschritt der Reparatur</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Reparatur der Indexdatei starten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Willkommen beim Wiederherstellungsassistenten.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Dieser Assistent führt Sie durch die Wiederherstellung der aktuellen Daten aus einer früheren Sicherung.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Bitte wählen Sie den Ort, der aus der Sicherungsdatei wiederhergestellt werden soll, und klicken Sie auf „Weiter“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bitte wählen Sie die wiederherzustellende Sicherung aus und klicken Sie auf „Weiter“, um fortzufahren.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Der Schlüssel für die ausgewählte Sicherung ist nicht verfügbar. &lt;/p&gt;&lt;p&gt;Eine Kopie des Schlüssels ist in der Sicherung vorhanden, aber durch ein Passwort geschützt.&lt;/p&gt;&lt;p&gt;Bitte geben Sie das Passwort ein, das beim Erstellen der Sicherung verwendet wurde, und klicken Sie auf „Weiter“, um fortzufahren.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Passwort:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sie haben ein falsches Passwort eingegeben. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bitte gehen Sie zurück und versuchen Sie es erneut.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wenn Sie auf „Wiederherstellen“ klicken, werden alle Daten im ausgewählten Tresor durch die Daten aus der Sicherung ersetzt.&lt;/p&gt;&lt;p&gt;Klicken Sie auf „Zurück“, falls vor dem Fortfahren Änderungen nötig sind.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sicherungsdaten werden wiederhergestellt.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Es sind keine weiteren Sicherungsdateien verfügbar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Daten wurden erfolgreich wiederhergestellt!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Sie können diesen Assistenten jetzt schließen und auf die wiederhergestellten Daten zugreifen.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 – Wiederherstellungsassistent</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Wählen Sie den wiederherzustellenden Tresor</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Anderer, nicht aufgeführter Tresor</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Vor %1 Tagen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Wählen Sie unten eine wiederherzustellende Datei aus:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Wiederherstellen </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (Revision %2) </translation>
    </message>
    <message>
        <source>The vault file is a link.</source>
        <translation>Die Tresordatei ist eine Verknüpfung.</translation>
    </message>
    <message>
        <source>The revision could not be read whole.</source>
        <translation>Die Revision konnte nicht vollständig gelesen werden.</translation>
    </message>
    <message>
        <source>The previous version could not be restored; the file is unchanged.</source>
        <translation>Die frühere Version konnte nicht wiederhergestellt werden; die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>The vault&apos;s index could not be saved.</source>
        <translation>Der Index des Tresors konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Vantrel - New Version Available</source>
        <translation>Vantrel – Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Vantrel - Updates configuration</source>
        <translation>Vantrel – Einstellungen für Aktualisierungen</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Wie oft möchten Sie nach Aktualisierungen suchen?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Einmal pro Woche</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Alle zwei Wochen</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Einmal pro Monat</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Jetzt nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Vielen Dank, dass Sie %1 verwenden
Sie verwenden %1 %2. Derzeit sind keine Aktualisierungen verfügbar.
Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 – Neue Version verfügbar</translation>
    </message>
    <message>
        <source>%1 could not check for updates. Please make sure that you are connected to the internet and try again later.</source>
        <translation>%1 konnte nicht nach Aktualisierungen suchen. Bitte stellen Sie sicher, dass Sie mit dem Internet verbunden sind, und versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>The download address &quot;%1&quot; is not a secure (https) address.</source>
        <translation>Die Downloadadresse „%1“ ist keine sichere (HTTPS-)Adresse.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The signature of the download is too large.</source>
        <translation>Die Signatur des Downloads ist zu groß.</translation>
    </message>
    <message>
        <source>The download is larger than an update can be.</source>
        <translation>Der Download ist größer, als eine Aktualisierung sein kann.</translation>
    </message>
    <message>
        <source>The download was redirected to an address that is not secure.</source>
        <translation>Der Download wurde an eine Adresse umgeleitet, die nicht sicher ist.</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>Der Download wurde zu oft umgeleitet.</translation>
    </message>
</context>
<context>
    <name>UpdateInstaller</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Die Prüfung der Download-Signatur ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Die Installation ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The update holds a link, which is never installed: &quot;%1&quot;</source>
        <translation>Die Aktualisierung enthält eine Verknüpfung, die niemals installiert wird: „%1“</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>„%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the way of the update.</source>
        <translation>„%1“ steht der Aktualisierung im Weg.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht ersetzt werden: %2</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Synchronisation der Dateien jetzt starten.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Es müssen %1 Datei(en) synchronisiert werden.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>Die Versionierungsinformationen sind aktuell.</translation>
    </message>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>Die Versionierung muss die Informationen von %1 Datei(en) aktualisieren.</translation>
    </message>
</context>
<context>
    <name>VTLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Passwort erstellen</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Erstellen Sie Ihr Passwort:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bestätigen Sie Ihr Passwort:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Passworthinweis: (optional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier können Sie einen Passworthinweis eingeben, der Ihnen hilft, sich an Ihr Passwort zu erinnern.&lt;/p&gt;&lt;p&gt;Der Hinweis wird ungeschützt auf diesem Computer gespeichert und darf Ihr Passwort daher niemals verraten.&lt;/p&gt;&lt;p&gt;Beispiel: Für das Passwort &lt;b&gt;pondLisbon&lt;/b&gt; könnte der Hinweis &lt;b&gt;Wasser&lt;/b&gt; lauten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Passwortstärke:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Passwortempfehlungen:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Mehr als 6 Zeichen verwenden</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Groß- und Kleinbuchstaben verwenden</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Ziffern und Buchstaben verwenden</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Sonderzeichen verwenden (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Der Tresor hat keinen Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of the file system.</source>
        <translation>Der Ordner %1 ist das Stammverzeichnis des Dateisystems.</translation>
    </message>
    <message>
        <source>The folder %1 is your home folder.</source>
        <translation>Der Ordner %1 ist Ihr persönlicher Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of a drive.</source>
        <translation>Der Ordner %1 ist das Stammverzeichnis eines Laufwerks.</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>The repair was cancelled. Nothing was changed.</source>
        <translation>Die Reparatur wurde abgebrochen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder could not be read completely. Nothing was changed.</source>
        <translation>Der Ordner des Tresors konnte nicht vollständig gelesen werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>No encrypted files were found in the vault&apos;s folder. Nothing was changed.</source>
        <translation>Im Ordner des Tresors wurden keine verschlüsselten Dateien gefunden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The vault is in use. Please try again later. Nothing was changed.</source>
        <translation>Der Tresor wird gerade verwendet. Bitte versuchen Sie es später erneut. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The previous index was kept.</source>
        <translation>Der reparierte Index konnte nicht gespeichert werden. Der bisherige Index wurde beibehalten.</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be written to. Nothing was changed.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The restore was cancelled. Nothing was changed.</source>
        <translation>Die Wiederherstellung wurde abgebrochen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely (is the disk full?). Nothing was changed.</source>
        <translation>Die Sicherung konnte nicht vollständig kopiert werden (ist der Datenträger voll?). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The key of this backup does not open the vault index it holds. Nothing was changed.</source>
        <translation>Der Schlüssel dieser Sicherung öffnet den darin enthaltenen Tresorindex nicht. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The vault index in this backup is missing or damaged. Nothing was changed.</source>
        <translation>Der Tresorindex in dieser Sicherung fehlt oder ist beschädigt. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>This vault is no longer in your vault list.</source>
        <translation>Dieser Tresor ist nicht mehr in Ihrer Tresorliste.</translation>
    </message>
    <message>
        <source>The folder of vault %1 cannot be found. Connect the drive that holds it and try again.</source>
        <translation>Der Ordner des Tresors %1 wurde nicht gefunden. Schließen Sie das Laufwerk an, auf dem er liegt, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced (is it in use?). Nothing was changed.</source>
        <translation>Der Ordner des Tresors %1 konnte nicht ersetzt werden (wird er gerade verwendet?). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced. Nothing was changed.</source>
        <translation>Der Ordner des Tresors %1 konnte nicht ersetzt werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1). Your vault was left as it was.</source>
        <translation>Der wiederhergestellte Tresor konnte nicht geöffnet werden (%1). Ihr Tresor wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>The vault was restored, but its index could not be saved.</source>
        <translation>Der Tresor wurde wiederhergestellt, aber sein Index konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>This backup holds no readable vault version file.</source>
        <translation>Diese Sicherung enthält keine lesbare Versionsdatei des Tresors.</translation>
    </message>
    <message>
        <source>This vault is already in your vault list: choose it by its name to restore it.</source>
        <translation>Dieser Tresor ist bereits in Ihrer Tresorliste: Wählen Sie ihn über seinen Namen aus, um ihn wiederherzustellen.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Bitte wählen Sie den Ordner, in dem Sie den Tresor speichern möchten.</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty. Please choose another folder.</source>
        <translation>Der Ordner %1 existiert bereits und ist nicht leer. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1).</source>
        <translation>Der wiederhergestellte Tresor konnte nicht geöffnet werden (%1).</translation>
    </message>
</context>
<context>
    <name>VaultStatus</name>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Tresorschutz: %1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1 % belegt)</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1 Elemente)</translation>
    </message>
    <message>
        <source> (1 item)</source>
        <translation> (1 Element)</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Klartext anzeigen</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Sicherheitsstufe</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
</context>
<context>
    <name>dravik_eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik End User License Agreement&lt;/h3&gt;&lt;p&gt;This agreement covers the Dravik USB flash drive and the software supplied with it.&lt;/p&gt;&lt;p&gt;1. You may use the supplied software with the Dravik flash drive that it came with.&lt;/p&gt;&lt;p&gt;2. Dravik gives no warranty for the software beyond what the law requires, and is not liable for any loss of data.&lt;/p&gt;&lt;p&gt;3. Keep your password safe: files protected with it cannot be recovered without it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik Endbenutzer-Lizenzvertrag&lt;/h3&gt;&lt;p&gt;Dieser Vertrag gilt für den Dravik-USB-Stick und die damit gelieferte Software.&lt;/p&gt;&lt;p&gt;1. Sie dürfen die gelieferte Software mit dem Dravik-USB-Stick verwenden, mit dem sie geliefert wurde.&lt;/p&gt;&lt;p&gt;2. Dravik übernimmt für die Software keine Gewährleistung über das gesetzlich vorgeschriebene Maß hinaus und haftet nicht für Datenverluste.&lt;/p&gt;&lt;p&gt;3. Bewahren Sie Ihr Passwort sicher auf: Damit geschützte Dateien können ohne es nicht wiederhergestellt werden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Ich akzeptiere die Lizenzbedingungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Vantrel&amp;#8482; software for Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The Vantrel&amp;#8482; software on this drive is licensed to you under the Vantrel&amp;#8482; End User License Agreement, supplied with it as part of the Dravik edition.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Vantrel&amp;#8482;-Software für Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Die Vantrel&amp;#8482;-Software auf diesem Laufwerk wird Ihnen im Rahmen des Vantrel&amp;#8482; Endbenutzer-Lizenzvertrags lizenziert, der ihr als Teil der Dravik-Edition beiliegt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>dravik_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 Möglichkeiten, Ihre Dateien zu schützen</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Dateien per Drag-and-drop auf das Hauptfenster ziehen</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Dateien kopieren und im Hauptfenster einfügen</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Auf die Schaltfläche „Dateien hinzufügen“ klicken, um Dateien auszuwählen und hinzuzufügen</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Mit „Daten sichern“ Ihre Daten vor Verlust schützen</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Strg+C / Strg+V</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; Endbenutzer-Lizenzvertrag&lt;/h3&gt;&lt;p&gt;Bitte lesen Sie diese Bedingungen, bevor Sie Vantrel&amp;#8482; verwenden. Indem Sie das Kästchen unten ankreuzen, stimmen Sie ihnen zu.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; wird lizenziert, nicht verkauft. Sie dürfen es auf den Computern und USB-Sticks installieren und verwenden, die Ihnen gehören oder unter Ihrer Kontrolle stehen.&lt;/p&gt;&lt;p&gt;2. Sie sind für Ihr Master-Passwort verantwortlich. Dateien in einem Tresor können ohne dieses Passwort nicht wiederhergestellt werden: Bewahren Sie eine sichere Notiz davon auf und erstellen Sie Sicherungen Ihrer Tresore.&lt;/p&gt;&lt;p&gt;3. Sie dürfen das Programm nicht zurückentwickeln, weiterverkaufen oder weitergeben, außer soweit gesetzlich zulässig.&lt;/p&gt;&lt;p&gt;4. Das Programm wird &amp;quot;wie besehen&amp;quot; ohne jegliche Gewährleistung bereitgestellt. Der Hersteller haftet nicht für Datenverluste oder für Schäden, die aus seiner Verwendung entstehen.&lt;/p&gt;&lt;p&gt;5. Das Programm kann den Aktualisierungsdienst des Herstellers kontaktieren, um nach neuen Versionen zu suchen. Dabei werden weder Dateiinhalte noch Passwörter übermittelt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Ich akzeptiere die Lizenzbedingungen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
</TS>
