<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Licentieovereenkomst voor software</translation>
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
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Huidige grootte</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Laatste back-up</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up maken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 - Backup data</source>
        <translation>%1 - Back-up van gegevens</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 dagen geleden</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Zojuist</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>The backup was cancelled. Vaults backed up: %1.</source>
        <translation>De back-up is geannuleerd. Kluizen waarvan een back-up is gemaakt: %1.</translation>
    </message>
    <message>
        <source>The backup of these vaults failed: %1. Their older backups were kept.</source>
        <translation>De back-up van deze kluizen is mislukt: %1. Hun oudere back-ups zijn bewaard.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>De back-up is voltooid.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Voer uw huidige wachtwoord in:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Schermtoetsenbord</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Voer uw nieuwe wachtwoord in:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>Bevestig uw nieuwe wachtwoord:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Wachtwoordhint: (optioneel)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;You can type a password hint here, to help you remember your password. &lt;/p&gt;&lt;p&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/p&gt;&lt;p&gt;enough that nobody can guess your password. &lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;riverOtters&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="font-size:10pt"&gt;&lt;p&gt;Hier kunt u een wachtwoordhint invoeren die u helpt uw wachtwoord te onthouden. &lt;/p&gt;&lt;p&gt;Kies een woord of zinsdeel dat duidelijk genoeg is om u eraan te herinneren, maar vaag &lt;/p&gt;&lt;p&gt;genoeg dat niemand uw wachtwoord kan raden. &lt;/p&gt;&lt;p&gt;Voorbeeld: voor het wachtwoord &lt;b&gt;riverOtters&lt;/b&gt; kan de hint &lt;b&gt;water&lt;/b&gt; zijn.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Wachtwoordsterkte:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Aanbevelingen voor het wachtwoord:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Gebruik meer dan 6 tekens</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Gebruik hoofdletters en kleine letters</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Gebruik cijfers en letters</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Gebruik speciale tekens (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint must not contain the password. Please choose another hint.</source>
        <translation>De wachtwoordhint mag het wachtwoord niet bevatten. Kies een andere hint.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Weet u zeker dat u het bestand wilt verwijderen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Deze vraag niet meer stellen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>CopyProgressWindow</name>
    <message>
        <source>Copy File</source>
        <translation>Bestand kopiëren</translation>
    </message>
    <message>
        <source>Copying File &apos;%1&apos;</source>
        <translation>Bestand '%1' wordt gekopieerd</translation>
    </message>
</context>
<context>
    <name>DravikRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style="color:#646464;"&gt;Gemoedsrust in de digitale wereld van vandaag&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;The latest encryption technology now keeps your files in &lt;span style=&quot;color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;. Nobody can reach your private documents, photos or other files if your Dravik USB flash drive is lost or falls into the wrong hands.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;You can back your data up at any time with the included Backup utility.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="font-family:Calibri; font-size:11pt; color:#969696;"&gt;De nieuwste versleutelingstechnologie bewaart uw bestanden nu in &lt;span style="color:#00aa00;"&gt;veilige bestandsopslag&lt;/span&gt;. Niemand kan bij uw persoonlijke documenten, foto's of andere bestanden als uw Dravik-USB-stick zoekraakt of in verkeerde handen valt.&lt;/p&gt;&lt;p style="font-family:Calibri; font-size:11pt; color:#969696;"&gt;Met het meegeleverde back-upprogramma kunt u op elk moment een back-up van uw gegevens maken.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 kB</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 kB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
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
        <translation>Geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 for vault drives cannot be used.</source>
        <translation>De map %1 voor kluisstations kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>No folder for the drive of %1.</source>
        <translation>Geen map voor het station van %1.</translation>
    </message>
    <message>
        <source>FUSE is not available (%1)</source>
        <translation>FUSE is niet beschikbaar (%1)</translation>
    </message>
    <message>
        <source>fusermount3 is not installed (package fuse3)</source>
        <translation>fusermount3 is niet geïnstalleerd (pakket fuse3)</translation>
    </message>
    <message>
        <source>FUSE could not start</source>
        <translation>FUSE kon niet starten</translation>
    </message>
    <message>
        <source>FUSE could not mount %1</source>
        <translation>FUSE kon %1 niet koppelen</translation>
    </message>
    <message>
        <source>the NFS mount failed (%1)</source>
        <translation>het koppelen via NFS is mislukt (%1)</translation>
    </message>
    <message>
        <source>The vault %1 cannot be shown as a drive: %2. The vault stays open in this window.</source>
        <translation>De kluis %1 kan niet als station worden getoond: %2. De kluis blijft open in dit venster.</translation>
    </message>
    <message>
        <source>only the administrator may mount NFS</source>
        <translation>alleen de beheerder mag NFS koppelen</translation>
    </message>
    <message>
        <source>the NFS client is not installed</source>
        <translation>de NFS-client is niet geïnstalleerd</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are sent over https only</source>
        <translation>Aanmeldgegevens worden alleen via https verzonden</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Er is een time-out opgetreden bij de verbinding met de externe server</translation>
    </message>
    <message>
        <source>The reply is larger than expected</source>
        <translation>Het antwoord is groter dan verwacht</translation>
    </message>
</context>
<context>
    <name>LocalDrop</name>
    <message>
        <source>Moving file...</source>
        <translation>Bestand wordt verplaatst...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Bestand wordt gekopieerd...</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>Item wordt ontsleuteld...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Verwijderen van bestand bevestigen</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Kies een map waarin het bestand of de bestanden moeten worden uitgepakt:</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Te versleutelen bestanden selecteren</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Versleutelen</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Hier kunnen geen bestanden worden toegevoegd.</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>Wilt u het originele bestand of de originele bestanden volledig van uw computer verwijderen?</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>U staat op het punt het originele bestand of de originele bestanden veilig van uw computer te wissen. U kunt deze bestanden na het verwijderen niet meer herstellen. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Bestand wordt gekopieerd...</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exist. Would you like to replace the existing file?</source>
        <translation>Het bestand '%1' bestaat al. Wilt u het bestaande bestand vervangen?</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>Map wordt gekopieerd...</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is exisitng. Would you like to replace the existing folder?</source>
        <translation>De map '%1' bestaat al. Wilt u de bestaande map vervangen?</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1. It will be saved again shortly.</source>
        <translation>De lijst met kluizen kon niet in %1 worden opgeslagen. Deze wordt binnenkort opnieuw opgeslagen.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. It will be saved again shortly.</source>
        <translation>De kluis %1 kon niet worden opgeslagen. Deze wordt binnenkort opnieuw opgeslagen.</translation>
    </message>
    <message>
        <source>The folder of the vault %1 cannot be reached. The change is kept and saved once the vault&apos;s drive is back.</source>
        <translation>De map van de kluis %1 is niet bereikbaar. De wijziging blijft bewaard en wordt opgeslagen zodra het station van de kluis weer beschikbaar is.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 kan niet verdergaan omdat het gebruikte USB-station is verwijderd. Klik op OK om %1 af te sluiten</translation>
    </message>
    <message numerus="yes">
        <source>%n vault(s) could not be loaded from the drive that was attached.</source>
        <translation>
            <numerusform>%n kluis kon niet worden geladen van het aangesloten station.</numerusform>
            <numerusform>%n kluizen konden niet worden geladen van het aangesloten station.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Uw wachtwoord is onjuist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>U hebt het maximale aantal (10) aanmeldpogingen overschreden. U moet 1 minuut wachten voordat u zich opnieuw kunt aanmelden.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Fout bij het lezen van het bestandssysteembestand (fout=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>De kluis op uw USB-stick ontbreekt. Wilt u een nieuwe maken?</translation>
    </message>
    <message>
        <source>Failure writing the filesystems file. Please try again.</source>
        <translation>Fout bij het schrijven van het bestandssysteembestand. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Dit programma kan niet verdergaan.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Wachtwoordhint</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Er bestaat al een kluis met de opgegeven naam. Geef een andere kluisnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as the name of a vault. Please choose a folder with another name.</source>
        <translation>"%1" kan niet als naam van een kluis worden gebruikt. Kies een map met een andere naam.</translation>
    </message>
    <message>
        <source>The selected folder already holds a vault. Use &quot;Add Existing Vault&quot; to add it.</source>
        <translation>De geselecteerde map bevat al een kluis. Gebruik "Bestaande kluis toevoegen" om deze toe te voegen.</translation>
    </message>
    <message>
        <source>A vault cannot be made in the program&apos;s settings folder.</source>
        <translation>In de instellingenmap van het programma kan geen kluis worden gemaakt.</translation>
    </message>
    <message>
        <source>The selected folder lies inside the vault &quot;%1&quot; or holds it. Please choose another folder.</source>
        <translation>De geselecteerde map ligt in de kluis "%1" of bevat deze. Kies een andere map.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Selecteer een locatie voor de nieuwe kluis:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>De map "%1" kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. The vault was not created.</source>
        <translation>Kan de kluisstructuur niet schrijven. De kluis is niet gemaakt.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written. The vault was not created.</source>
        <translation>Het sleutelbestand van de nieuwe kluis kon niet worden geschreven. De kluis is niet gemaakt.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be written. The vault was not created.</source>
        <translation>De lijst met uw kluizen kon niet worden geschreven. De kluis is niet gemaakt.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Kies de map van uw bestaande kluis of kluizen:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>De geselecteerde map bevat geen kluis.</translation>
    </message>
    <message>
        <source>A vault with the same name already exists.</source>
        <translation>Er bestaat al een kluis met dezelfde naam.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>Voer een nieuwe naam in</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Voer uw wachtwoord in om de kluis te ontgrendelen:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Probeer het opnieuw en voer een wachtwoord in</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read.</source>
        <translation>Het sleutelbestand van deze kluis kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Dat is niet het juiste wachtwoord voor deze kluis. Wilt u het opnieuw proberen?</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read (err=%1).</source>
        <translation>De index van deze kluis kan niet worden gelezen (fout=%1).</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read.</source>
        <translation>De index van deze kluis kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Kan deze kluis niet toevoegen. De fout is: %1</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Uw %1-wachtwoord is verlopen. Voor het hoogste beveiligingsniveau wordt aanbevolen uw wachtwoord regelmatig te wijzigen. Wilt u het nu wijzigen?</translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Het ingevoerde huidige wachtwoord is ongeldig. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Your password could not be changed, because the list of your vaults could not be written. Your current password stays valid.</source>
        <translation>Uw wachtwoord kon niet worden gewijzigd, omdat de lijst met uw kluizen niet kon worden geschreven. Uw huidige wachtwoord blijft geldig.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>De geselecteerde bestanden worden uitgepakt naar: [%1]</translation>
    </message>
    <message>
        <source>Not all selected files could be extracted to: [%1]</source>
        <translation>Niet alle geselecteerde bestanden konden worden uitgepakt naar: [%1]</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Logboek ingeschakeld. Het logbestand wordt hier gemaakt:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 is al actief.</translation>
    </message>
    <message>
        <source>The temporary folder for opened files cannot be used:
%1</source>
        <translation>De tijdelijke map voor geopende bestanden kan niet worden gebruikt:
%1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Wilt u de geselecteerde kluis echt verwijderen?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Het geselecteerde item is geen kluis.</translation>
    </message>
    <message>
        <source>The vault cannot be disconnected while files are being transferred.</source>
        <translation>De kluis kan niet worden losgekoppeld terwijl er bestanden worden overgebracht.</translation>
    </message>
    <message>
        <source>The key file of the vault %1 cannot be written, so the vault could not be added again later. It stays connected.</source>
        <translation>Het sleutelbestand van de kluis %1 kan niet worden geschreven, waardoor de kluis later niet opnieuw kan worden toegevoegd. De kluis blijft verbonden.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Instructies</translation>
    </message>
    <message>
        <source>No valid installation of Vantrel detected. Would you like to register a device now?</source>
        <translation>Er is geen geldige installatie van Vantrel gevonden. Wilt u nu een apparaat registreren?</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Registratie</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Deze kluis kon niet worden geladen. Mogelijk staat deze op een andere computer of is het oorspronkelijke kluisbestand handmatig verwijderd.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Kluis laden</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>De locatie van de kluis is bereikbaar, maar de kluis kon niet worden geladen. Wilt u proberen de kluis te repareren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Deze kluis kon niet worden geladen. Mogelijk staat deze op een andere computer of is het oorspronkelijke kluisbestand handmatig verwijderd. De fout is: %1</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: the private folder for opened files cannot be used.</source>
        <translation>Het bestand [%1] kan niet worden geopend: de privémap voor geopende bestanden kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>Dit bestand is al geopend of in gebruik. De fout is: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or a program launcher. Opening it starts it. Do you want to open it?</source>
        <translation>"%1" is een programma of een programmastarter. Openen start het programma. Wilt u het openen?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened: the desktop&apos;s program for opening documents (xdg-open) could not be started.</source>
        <translation>Het document [%1] kon niet worden geopend: het programma van het bureaublad voor het openen van documenten (xdg-open) kon niet worden gestart.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Er is geen standaardtoepassing ingesteld om het document [%1] te openen</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop);;All files (*)</source>
        <translation>Toepassingsbestanden (*.desktop);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The folder to add to is no longer available.</source>
        <translation>De map waaraan moet worden toegevoegd is niet meer beschikbaar.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Er staat geen back-upbestand op de back-uplocatie</translation>
    </message>
    <message>
        <source>The vault was restored, but the list of vaults could not be saved. It will be saved again shortly.</source>
        <translation>De kluis is hersteld, maar de lijst met kluizen kon niet worden opgeslagen. Deze wordt binnenkort opnieuw opgeslagen.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Er is niets om een back-up van te maken, omdat uw kluis geen gegevens bevat.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Kluis %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Back-up wordt gemaakt...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>De back-up is voltooid.</translation>
    </message>
    <message>
        <source>The backup was cancelled. Your older backups were kept.</source>
        <translation>De back-up is geannuleerd. Uw oudere back-ups zijn bewaard.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed (is the disk full?). Your older backups were kept.</source>
        <translation>De back-up van kluis %1 is mislukt (is de schijf vol?). Uw oudere back-ups zijn bewaard.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be copied or cut because its name or the name of a folder above it holds the character |. Rename it first.</source>
        <translation>'%1' kan niet worden gekopieerd of geknipt, omdat de naam of de naam van een bovenliggende map het teken | bevat. Wijzig eerst de naam.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Op deze locatie staat al een bestand met dezelfde naam. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Items can only be copied or moved between vaults that have the same password and encryption method. These items were left where they are:
%1</source>
        <translation>Items kunnen alleen worden gekopieerd of verplaatst tussen kluizen met hetzelfde wachtwoord en dezelfde versleutelingsmethode. Deze items zijn op hun plaats gelaten:
%1</translation>
    </message>
    <message>
        <source>These items could not be moved:
%1</source>
        <translation>Deze items konden niet worden verplaatst:
%1</translation>
    </message>
    <message>
        <source>These items could not be copied:
%1</source>
        <translation>Deze items konden niet worden gekopieerd:
%1</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Items worden verplaatst...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Item wordt gekopieerd...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Item wordt verplaatst...</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Wilt u de geselecteerde item(s) echt verwijderen?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>U hebt ervoor gekozen de kluis met de titel [%1] te verwijderen. Alle bestanden in deze kluis worden ook verwijderd. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Voer een naam in voor uw nieuwe map:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Kan de map '%1' niet maken</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>U kunt hier geen map maken.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>De map %1 bevat tekens die niet op alle platforms zijn toegestaan.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Er bestaat al een map met de opgegeven naam. Geef een andere mapnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Wilt u de geselecteerde map echt verwijderen?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Het geselecteerde item is geen map.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Voer een nieuwe naam in:                                        </translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>De bestandsnaam %1 bevat tekens die niet op alle platforms zijn toegestaan.</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Er bestaat al een item met de opgegeven naam. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>De toepassing kan het bestand niet hernoemen</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>Weet u zeker dat u deze map definitief wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>Weet u zeker dat u dit bestand definitief wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>Weet u zeker dat u deze %1 items definitief wilt verwijderen?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be opened:
%2</source>
        <translation>De kluis "%1" kon niet worden geopend:
%2</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>De bestandsextensie wordt gewijzigd. Wilt u de naam echt wijzigen?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Kies een map waarmee deze map moet worden gesynchroniseerd:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with %2.</source>
        <translation>De map %1 wordt al gesynchroniseerd met %2.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>De synchronisatiepartner kon niet in de map van de kluis worden opgeslagen.</translation>
    </message>
    <message>
        <source>The vault %1 is not mounted as a drive.</source>
        <translation>De kluis %1 is niet als station gekoppeld.</translation>
    </message>
    <message>
        <source>The file manager could not be started.</source>
        <translation>Het bestandsbeheerprogramma kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The web browser could not be started. The support page is %1</source>
        <translation>De webbrowser kon niet worden gestart. De ondersteuningspagina is %1</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Over</translation>
    </message>
    <message>
        <source>Please wait until the current transfer of files has finished.</source>
        <translation>Wacht tot de huidige overdracht van bestanden is voltooid.</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Zoeken naar updates... even geduld</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>%1 - Update Configuration</source>
        <translation>%1 - Updates instellen</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>Downloading the update...</source>
        <translation>De update wordt gedownload...</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Controle van de downloadhandtekening mislukt.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Het bijwerken van de toepassing is mislukt.</translation>
    </message>
    <message>
        <source>The update was downloaded and checked, but %1 is installed in a folder that it cannot change (&quot;%2&quot;). Please install the update with your system&apos;s software tools.</source>
        <translation>De update is gedownload en gecontroleerd, maar %1 is geïnstalleerd in een map die het niet kan wijzigen ("%2"). Installeer de update met de softwarehulpmiddelen van uw systeem.</translation>
    </message>
    <message>
        <source>The update has been installed. %1 will now close; start it again to use the new version.</source>
        <translation>De update is geïnstalleerd. %1 wordt nu gesloten; start het opnieuw om de nieuwe versie te gebruiken.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Taal selecteren]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Voer uw wachtwoord in</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mijn kluis</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Deze computer</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Hoofdwerkbalk</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nieuwe kluis</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nieuwe USB-stick</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Bestaande kluis toevoegen</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Kluis loskoppelen</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Bestand(en) toevoegen</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>Bestand(en) opslaan in...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Naar map verplaatsen...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Synchronisatiepartner toevoegen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Back-up van kluisgegevens maken</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Kluisgegevens terugzetten</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opties...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>Online ondersteuning</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versiebeheer</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Naar begin</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Vorige versies tonen</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Tonen in Finder</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Back-up van kluis maken</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Map verwijderen</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Uitstekend</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Redelijk</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Zwak</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Aanmaakdatum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Hier een kluis toevoegen</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Hier een bestand toevoegen of een map maken</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Schermtoetsenbord</translation>
    </message>
    <message>
        <source>The vault index is damaged.</source>
        <translation>De kluisindex is beschadigd.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Dubbele itemnaam.</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>USB-stick</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nee </translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Item wordt verplaatst...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Item wordt gekopieerd...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Items worden verwerkt...</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>New Flash Drive</source>
        <translation>Nieuwe USB-stick</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Welkom bij de wizard voor nieuwe apparaten.

Deze wizard begeleidt u bij het configureren van een nieuwe zelfstandige USB-stick.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Selecteer een USB-station in de onderstaande lijst </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Vantrel is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Vantrel downloadt en kopieert gegevens om uw USB-stick draagbaar te maken. Dit kan enkele minuten duren</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Installatiebestanden downloaden</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Gegevens naar USB-stick kopiëren</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Apparaat is geconfigureerd!

U kunt deze wizard nu sluiten en het apparaat verwijderen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand alone flash drive.
</source>
        <translation>Welkom bij de wizard voor nieuwe apparaten.

Deze wizard begeleidt u bij het configureren van een nieuwe zelfstandige USB-stick.
</translation>
    </message>
    <message>
        <source>Please drag a flash drive onto the area below:</source>
        <translation>Sleep een USB-stick naar het onderstaande gebied:</translation>
    </message>
    <message>
        <source>This flash drive has already been set up for %1: it holds its settings. Nothing on the drive has been changed.</source>
        <translation>Deze USB-stick is al ingesteld voor %1: de instellingen ervan staan erop. Er is niets op het station gewijzigd.</translation>
    </message>
    <message>
        <source>This flash drive already holds a vault in &quot;%1&quot;. It has been left as it is; use Add Existing Vault to open it.</source>
        <translation>Deze USB-stick bevat al een kluis in "%1". Deze is ongewijzigd gelaten; gebruik Bestaande kluis toevoegen om deze te openen.</translation>
    </message>
    <message>
        <source>The download address of the portable program is not valid.</source>
        <translation>Het downloadadres van het draagbare programma is ongeldig.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>Het gedownloade pakket bevat geen programma om naar de USB-stick te kopiëren.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive. Please make sure that the drive has enough free space and is not write-protected, then try again.

%1</source>
        <translation>Het draagbare programma kon niet volledig naar de USB-stick worden gekopieerd. Zorg ervoor dat het station voldoende vrije ruimte heeft en niet tegen schrijven is beveiligd, en probeer het daarna opnieuw.

%1</translation>
    </message>
    <message>
        <source>The settings cannot be written to the flash drive. Please make sure that the drive can be written to, then try again.</source>
        <translation>De instellingen kunnen niet naar de USB-stick worden geschreven. Zorg ervoor dat er naar het station kan worden geschreven en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>The vault could not be created on the flash drive.</source>
        <translation>De kluis kon niet op de USB-stick worden gemaakt.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>De kluislijst kan niet in "%1" worden opgeslagen. Zorg ervoor dat het station is aangesloten en dat ernaar kan worden geschreven, en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the folder can be written to, then try again.</source>
        <translation>De kluislijst kan niet in "%1" worden opgeslagen. Zorg ervoor dat er naar de map kan worden geschreven en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>"%1" bevat al een kluis. Deze is ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Dit programma kan niet verdergaan.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Time-outs</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Time-out van de toepassing</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Time-out in minuten:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Time-out uitgeschakeld</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Verlopen van wachtwoord</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Vervaltermijn in dagen:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Bevestiging bij verwijderen van bestanden</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Versleuteling</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Voorkeursmethode voor versleuteling:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128-bits</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256-bits</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512-bits</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024-bits</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Locaties</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Back-upopties</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Back-uplocatie</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Toepassingsgegevens</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mijn documenten</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Bewaren van back-ups</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Automatisch bewaren van back-ups inschakelen</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Aantal te bewaren back-ups:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Koppelopties</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Koppellocatie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>Met deze optie kan de gebruiker het wachtwoord van een afzonderlijke kluis wijzigen.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Optie voor apart kluiswachtwoord inschakelen</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>Startup on login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>onthouden wachtwoord wissen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>U moet de toepassing opnieuw starten om deze wijzigingen door te voeren</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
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
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-family:'MS Shell Dlg 2'; font-size:9pt; color:#000000;"&gt;Wacht tot de back-up is voltooid voordat u het programma afsluit of uw USB-stick uitwerpt. Afhankelijk van de grootte van uw kluis en de hoeveelheid gegevens die u erin hebt opgeslagen, kan de back-up enkele minuten duren.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Selecteer een doelmap:</translation>
    </message>
</context>
<context>
    <name>QELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Kan bestand %1 niet openen om te lezen
Fout: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Kan bestand %1 niet openen om te schrijven
Fout: %2</translation>
    </message>
    <message>
        <source>The destination is a link</source>
        <translation>Het doel is een koppeling</translation>
    </message>
</context>
<context>
    <name>QELFile</name>
    <message>
        <source>File without a container.</source>
        <translation>Bestand zonder container.</translation>
    </message>
    <message>
        <source>Invalid file name.</source>
        <translation>Ongeldige bestandsnaam.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Bestand %1 bestaat niet</translation>
    </message>
    <message>
        <source>Encryption failed.</source>
        <translation>Versleuteling mislukt.</translation>
    </message>
    <message>
        <source>Invalid Crypto Worker.</source>
        <translation>Ongeldig versleutelingsproces.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>Het versleutelde bestand bestaat niet.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Bestand [%1] is vergrendeld.
Sluit de toepassing die dat bestand vergrendelt en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>Decryption failed.</source>
        <translation>Ontsleuteling mislukt.</translation>
    </message>
    <message>
        <source>Another file is being encrypted or decrypted.</source>
        <translation>Er wordt al een ander bestand versleuteld of ontsleuteld.</translation>
    </message>
</context>
<context>
    <name>QELKey</name>
    <message>
        <source>The password contains characters that cannot be used in a password. Please use only letters, digits and signs of Western European languages.</source>
        <translation>Het wachtwoord bevat tekens die niet in een wachtwoord kunnen worden gebruikt. Gebruik alleen letters, cijfers en tekens van West-Europese talen.</translation>
    </message>
</context>
<context>
    <name>QELProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Bezig met versleutelen...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Geschatte resterende tijd: 0,00 minuten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Geschatte resterende tijd:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
</context>
<context>
    <name>QELRegister</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>· Welcome</source>
        <translation>· Welkom</translation>
    </message>
    <message>
        <source>. Choose device</source>
        <translation>. Apparaat kiezen</translation>
    </message>
    <message>
        <source>· Create a password </source>
        <translation>· Wachtwoord maken </translation>
    </message>
    <message>
        <source>. Configuring</source>
        <translation>. Configureren</translation>
    </message>
    <message>
        <source>· Complete</source>
        <translation>· Voltooid</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; licentieovereenkomst voor eindgebruikers&lt;/h3&gt;&lt;p&gt;Lees deze voorwaarden voordat u Vantrel&amp;#8482; gebruikt. Door het onderstaande vakje aan te vinken, gaat u ermee akkoord.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; wordt in licentie gegeven, niet verkocht. U mag het installeren en gebruiken op de computers en USB-sticks die u bezit of beheert.&lt;/p&gt;&lt;p&gt;2. U bent verantwoordelijk voor uw hoofdwachtwoord. Bestanden in een kluis kunnen zonder dit wachtwoord niet worden hersteld: noteer het en bewaar die notitie op een veilige plek, en maak back-ups van uw kluizen.&lt;/p&gt;&lt;p&gt;3. U mag het programma niet decompileren (reverse engineering), doorverkopen of verder verspreiden, behalve voor zover de wet dat toestaat.&lt;/p&gt;&lt;p&gt;4. Het programma wordt geleverd &amp;quot;zoals het is&amp;quot;, zonder enige garantie. De maker is niet aansprakelijk voor gegevensverlies of voor schade die voortvloeit uit het gebruik ervan.&lt;/p&gt;&lt;p&gt;5. Het programma kan contact opnemen met de updatedienst van de maker om te controleren op nieuwe versies. Er worden geen bestandsinhoud en geen wachtwoord verzonden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Ik ga akkoord met de licentievoorwaarden</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Welcome to Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Thank you for choosing Vantrel&amp;#8482; data protection software, the smart way to protect your private digitall files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt;"&gt;Welkom bij Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Bedankt dat u hebt gekozen voor de gegevensbeveiligingssoftware Vantrel&amp;#8482;, de slimme manier om uw persoonlijke digitale bestanden te beschermen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Op deze computer installeren</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>hostnaam:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>id:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Op deze USB-stick installeren</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below</source>
        <translation>Selecteer een USB-station in de onderstaande lijst</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Create Password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;Wachtwoord maken&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Maak uw wachtwoord:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Schermtoetsenbord</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bevestig uw wachtwoord:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Wachtwoordhint: (optioneel)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier kunt u een wachtwoordhint invoeren die u helpt uw wachtwoord te onthouden.&lt;/p&gt;&lt;p&gt;De hint wordt onbeveiligd op deze computer bewaard en mag uw wachtwoord dus nooit verraden.&lt;/p&gt;&lt;p&gt;Voorbeeld: voor het wachtwoord &lt;b&gt;pondLisbon&lt;/b&gt; kan de hint &lt;b&gt;water&lt;/b&gt; zijn.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Wachtwoordsterkte:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Gebruik meer dan 6 tekens</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Gebruik hoofdletters en kleine letters</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Gebruik cijfers en letters</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Gebruik speciale tekens (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Installatie voltooid</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>Your vault and settings are ready on the flash drive. The portable program was not copied onto the drive: open the drive&apos;s vault with Vantrel on this computer.</source>
        <translation>Uw kluis en instellingen staan klaar op de USB-stick. Het draagbare programma is niet naar het station gekopieerd: open de kluis van het station met Vantrel op deze computer.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Dit programma kan niet verdergaan.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>De kluislijst kan niet in "%1" worden opgeslagen. Zorg ervoor dat het station is aangesloten en dat ernaar kan worden geschreven, en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Voer uw wachtwoord in om de kluis te ontgrendelen:</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Dat is niet het juiste wachtwoord voor deze kluis. Wilt u het opnieuw proberen?</translation>
    </message>
    <message>
        <source>The vault in &quot;%1&quot; cannot be opened.</source>
        <translation>De kluis in "%1" kan niet worden geopend.</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Er staat al een kluis op uw computer. Wilt u die kluis gebruiken?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Er staat al een kluis op de USB-stick. Wilt u die kluis gebruiken?</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>Uw wachtwoord moet minstens zes tekens lang zijn. Controleer of het correct is ingevoerd.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>Uw wachtwoorden komen niet overeen. Controleer of beide correct zijn ingevoerd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>"%1" bevat al een kluis. Deze is ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Please make sure that the folder can be written to, then try again.</source>
        <translation>Het instellingenbestand kan niet worden geschreven. Zorg ervoor dat er naar de map kan worden geschreven en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>Het gedownloade pakket bevat geen programma om naar de USB-stick te kopiëren.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive:
%1</source>
        <translation>Het draagbare programma kon niet volledig naar de USB-stick worden gekopieerd:
%1</translation>
    </message>
</context>
<context>
    <name>QELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Voortgang van synchronisatie:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisatie</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Controle bij verwijderen van bestand</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Het onderstaande bestand wordt definitief verwijderd. Wilt u doorgaan?
Als u doorgaat, kunt u dit bestand niet meer herstellen.

 %1</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>De reparatie is voltooid.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>De synchronisatie is voltooid.</translation>
    </message>
    <message>
        <source>Synchronization finished with problems:

%1</source>
        <translation>De synchronisatie is met problemen beëindigd:

%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Niet verwijderen</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Mijn keuze onthouden en niet meer vragen</translation>
    </message>
</context>
<context>
    <name>QELTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>Klaar!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>Bezig</translation>
    </message>
</context>
<context>
    <name>QELView</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan %1 niet schrijven</translation>
    </message>
</context>
<context>
    <name>QelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Type versleuteling:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totaal aantal bestanden:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totale opslagruimte:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Volledig fysiek pad:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Kluiswachtwoord instellen</translation>
    </message>
    <message>
        <source>Repair vault </source>
        <translation>Kluis repareren </translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Synchronisatiepartners:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokale map</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Kluismap</translation>
    </message>
    <message>
        <source>Add a folder to synchronise with</source>
        <translation>Een map toevoegen om mee te synchroniseren</translation>
    </message>
    <message>
        <source>Remove the selected peer</source>
        <translation>De geselecteerde partner verwijderen</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Kies een map om mee te synchroniseren:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with this vault.</source>
        <translation>De map %1 wordt al met deze kluis gesynchroniseerd.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>De synchronisatiepartner kon niet in de map van de kluis worden opgeslagen.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be removed.</source>
        <translation>De synchronisatiepartner kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Voer een nieuw wachtwoord in om de sleutel te versleutelen:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Probeer het opnieuw en voer een wachtwoord in</translation>
    </message>
    <message>
        <source>The password must not begin or end with a blank. Please try again.</source>
        <translation>Het wachtwoord mag niet met een spatie beginnen of eindigen. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Please enter the new password again:</source>
        <translation>Voer het nieuwe wachtwoord nogmaals in:</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>Het kluiswachtwoord kon niet worden ingesteld.</translation>
    </message>
    <message>
        <source>The vault password could not be stored in the vault&apos;s folder. The previous one still applies.</source>
        <translation>Het kluiswachtwoord kon niet in de map van de kluis worden opgeslagen. Het vorige wachtwoord blijft van kracht.</translation>
    </message>
    <message>
        <source>The vault password was set.</source>
        <translation>Het kluiswachtwoord is ingesteld.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Voortgang van reparatie</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Reparatie van indexbestand starten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welkom bij de wizard voor terugzetten.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Deze wizard begeleidt u bij het terugzetten van de huidige gegevens vanuit een eerdere back-up.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Kies de locatie die vanuit het back-upbestand moet worden teruggezet en klik op 'Volgende' om door te gaan.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecteer de back-up die moet worden teruggezet en klik op 'Volgende' om door te gaan.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Leeftijd</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De versleutelingssleutel voor de geselecteerde back-up is niet beschikbaar. &lt;/p&gt;&lt;p&gt;Er staat een kopie van de sleutel in de back-up, maar deze is met een wachtwoord beveiligd.&lt;/p&gt;&lt;p&gt;Voer het wachtwoord in dat werd gebruikt toen de back-up werd gemaakt en klik op 'Volgende' om door te gaan.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wachtwoord:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;U hebt een onjuist wachtwoord ingevoerd. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ga terug en probeer het opnieuw.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Als u op 'Terugzetten' klikt, worden alle gegevens in de geselecteerde kluis vervangen door gegevens uit de back-up.&lt;/p&gt;&lt;p&gt;Klik op 'Vorige' als er wijzigingen nodig zijn voordat u verdergaat.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Back-upgegevens worden teruggezet.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Er zijn geen andere back-upbestanden beschikbaar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gegevens zijn teruggezet!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;U kunt deze wizard nu sluiten en de teruggezette gegevens openen.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - Wizard voor terugzetten</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Selecteer de kluis die moet worden teruggezet</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Andere, niet vermelde kluis</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 dagen geleden</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Selecteer hieronder een bestand om terug te zetten:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Wijzigingsdatum</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Terugzetten </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (revisie %2) </translation>
    </message>
    <message>
        <source>The vault file is a link.</source>
        <translation>Het kluisbestand is een koppeling.</translation>
    </message>
    <message>
        <source>The revision could not be read whole.</source>
        <translation>De revisie kon niet volledig worden gelezen.</translation>
    </message>
    <message>
        <source>The previous version could not be restored; the file is unchanged.</source>
        <translation>De vorige versie kon niet worden teruggezet; het bestand is ongewijzigd.</translation>
    </message>
    <message>
        <source>The vault&apos;s index could not be saved.</source>
        <translation>De index van de kluis kon niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Vantrel - New Version Available</source>
        <translation>Vantrel - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Vantrel - Updates configuration</source>
        <translation>Vantrel - Instellingen voor updates</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Hoe vaak wilt u controleren op updates?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Eenmaal per week</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Om de twee weken</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Eenmaal per maand</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Nu controleren op updates</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Bedankt voor het gebruik van %1
U gebruikt %1 %2. Er zijn momenteel geen updates beschikbaar.
Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>%1 could not check for updates. Please make sure that you are connected to the internet and try again later.</source>
        <translation>%1 kon niet controleren op updates. Zorg ervoor dat u verbinding hebt met internet en probeer het later opnieuw.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>The download address &quot;%1&quot; is not a secure (https) address.</source>
        <translation>Het downloadadres "%1" is geen beveiligd (https-)adres.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Kan het bestand %1 niet opslaan: %2.</translation>
    </message>
    <message>
        <source>The signature of the download is too large.</source>
        <translation>De handtekening van de download is te groot.</translation>
    </message>
    <message>
        <source>The download is larger than an update can be.</source>
        <translation>De download is groter dan een update kan zijn.</translation>
    </message>
    <message>
        <source>The download was redirected to an address that is not secure.</source>
        <translation>De download is omgeleid naar een adres dat niet beveiligd is.</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>De download is te vaak omgeleid.</translation>
    </message>
</context>
<context>
    <name>UpdateInstaller</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Kan "%1" niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Kan "%1" niet schrijven: %2</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Controle van de downloadhandtekening mislukt.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>De installatie is mislukt.</translation>
    </message>
    <message>
        <source>The update holds a link, which is never installed: &quot;%1&quot;</source>
        <translation>De update bevat een koppeling, die nooit wordt geïnstalleerd: "%1"</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>Kan "%1" niet lezen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the way of the update.</source>
        <translation>"%1" staat de update in de weg.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>Kan "%1" niet vervangen: %2</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Nu beginnen met het synchroniseren van bestanden.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Er moeten %1 bestand(en) worden gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>De versie-informatie is up-to-date.</translation>
    </message>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>Versiebeheer moet de informatie van %1 bestand(en) bijwerken.</translation>
    </message>
</context>
<context>
    <name>VTLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Wachtwoord maken</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Maak uw wachtwoord:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Schermtoetsenbord</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bevestig uw wachtwoord:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Wachtwoordhint: (optioneel)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier kunt u een wachtwoordhint invoeren die u helpt uw wachtwoord te onthouden.&lt;/p&gt;&lt;p&gt;De hint wordt onbeveiligd op deze computer bewaard en mag uw wachtwoord dus nooit verraden.&lt;/p&gt;&lt;p&gt;Voorbeeld: voor het wachtwoord &lt;b&gt;pondLisbon&lt;/b&gt; kan de hint &lt;b&gt;water&lt;/b&gt; zijn.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Wachtwoordsterkte:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Aanbevelingen voor het wachtwoord:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Gebruik meer dan 6 tekens</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Gebruik hoofdletters en kleine letters</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Gebruik cijfers en letters</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Gebruik speciale tekens (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>De kluis heeft geen map.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of the file system.</source>
        <translation>De map %1 is de hoofdmap van het bestandssysteem.</translation>
    </message>
    <message>
        <source>The folder %1 is your home folder.</source>
        <translation>De map %1 is uw persoonlijke map.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of a drive.</source>
        <translation>De map %1 is de hoofdmap van een station.</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>The repair was cancelled. Nothing was changed.</source>
        <translation>De reparatie is geannuleerd. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder could not be read completely. Nothing was changed.</source>
        <translation>De map van de kluis kon niet volledig worden gelezen. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>No encrypted files were found in the vault&apos;s folder. Nothing was changed.</source>
        <translation>Er zijn geen versleutelde bestanden gevonden in de map van de kluis. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The vault is in use. Please try again later. Nothing was changed.</source>
        <translation>De kluis is in gebruik. Probeer het later opnieuw. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The previous index was kept.</source>
        <translation>De gerepareerde index kon niet worden opgeslagen. De vorige index is bewaard.</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be written to. Nothing was changed.</source>
        <translation>Er kan niet naar de map %1 worden geschreven. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The restore was cancelled. Nothing was changed.</source>
        <translation>Het terugzetten is geannuleerd. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely (is the disk full?). Nothing was changed.</source>
        <translation>De back-up kon niet volledig worden gekopieerd (is de schijf vol?). Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The key of this backup does not open the vault index it holds. Nothing was changed.</source>
        <translation>De sleutel van deze back-up opent de kluisindex die erin staat niet. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The vault index in this backup is missing or damaged. Nothing was changed.</source>
        <translation>De kluisindex in deze back-up ontbreekt of is beschadigd. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>This vault is no longer in your vault list.</source>
        <translation>Deze kluis staat niet meer in uw kluislijst.</translation>
    </message>
    <message>
        <source>The folder of vault %1 cannot be found. Connect the drive that holds it and try again.</source>
        <translation>De map van kluis %1 kan niet worden gevonden. Sluit het station aan waarop deze staat en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced (is it in use?). Nothing was changed.</source>
        <translation>De map van kluis %1 kon niet worden vervangen (is deze in gebruik?). Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced. Nothing was changed.</source>
        <translation>De map van kluis %1 kon niet worden vervangen. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1). Your vault was left as it was.</source>
        <translation>De teruggezette kluis kon niet worden geopend (%1). Uw kluis is ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>The vault was restored, but its index could not be saved.</source>
        <translation>De kluis is teruggezet, maar de index ervan kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>This backup holds no readable vault version file.</source>
        <translation>Deze back-up bevat geen leesbaar versiebestand van de kluis.</translation>
    </message>
    <message>
        <source>This vault is already in your vault list: choose it by its name to restore it.</source>
        <translation>Deze kluis staat al in uw kluislijst: kies hem via zijn naam om hem terug te zetten.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Kies de map waarin u de kluis wilt opslaan.</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty. Please choose another folder.</source>
        <translation>De map %1 bestaat al en is niet leeg. Kies een andere map.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1).</source>
        <translation>De teruggezette kluis kon niet worden geopend (%1).</translation>
    </message>
</context>
<context>
    <name>VaultStatus</name>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Kluisbeveiliging: %1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% gebruikt)</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1 items)</translation>
    </message>
    <message>
        <source> (1 item)</source>
        <translation> (1 item)</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Schermtoetsenblok</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Platte tekst tonen</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Beveiligingsniveau</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Realtime</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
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
        <translation>Opnieuw instellen</translation>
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
        <translation>Licentieovereenkomst voor eindgebruikers</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik End User License Agreement&lt;/h3&gt;&lt;p&gt;This agreement covers the Dravik USB flash drive and the software supplied with it.&lt;/p&gt;&lt;p&gt;1. You may use the supplied software with the Dravik flash drive that it came with.&lt;/p&gt;&lt;p&gt;2. Dravik gives no warranty for the software beyond what the law requires, and is not liable for any loss of data.&lt;/p&gt;&lt;p&gt;3. Keep your password safe: files protected with it cannot be recovered without it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik licentieovereenkomst voor eindgebruikers&lt;/h3&gt;&lt;p&gt;Deze overeenkomst geldt voor de Dravik-USB-stick en de bijgeleverde software.&lt;/p&gt;&lt;p&gt;1. U mag de bijgeleverde software gebruiken met de Dravik-USB-stick waarbij deze is geleverd.&lt;/p&gt;&lt;p&gt;2. Dravik geeft op de software geen garantie buiten wat de wet vereist en is niet aansprakelijk voor gegevensverlies.&lt;/p&gt;&lt;p&gt;3. Bewaar uw wachtwoord goed: bestanden die ermee zijn beveiligd, kunnen zonder dit wachtwoord niet worden hersteld.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Ik ga akkoord met de licentievoorwaarden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Vantrel&amp;#8482; software for Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The Vantrel&amp;#8482; software on this drive is licensed to you under the Vantrel&amp;#8482; End User License Agreement, supplied with it as part of the Dravik edition.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Vantrel&amp;#8482;-software voor Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;De Vantrel&amp;#8482;-software op dit station wordt aan u in licentie gegeven onder de Vantrel&amp;#8482; licentieovereenkomst voor eindgebruikers, die als onderdeel van de Dravik-editie is meegeleverd.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>dravik_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Gegevensbeveiliging</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 manieren om uw bestanden te beschermen</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Sleep bestanden naar het hoofdvenster</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Kopieer bestanden en plak ze in het hoofdvenster</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Klik op de knop 'Bestanden toevoegen' om bestanden te zoeken en toe te voegen</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Gebruik 'Back-up van gegevens' om uw gegevens tegen verlies te beschermen</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Niet meer tonen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Licentieovereenkomst voor eindgebruikers</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; licentieovereenkomst voor eindgebruikers&lt;/h3&gt;&lt;p&gt;Lees deze voorwaarden voordat u Vantrel&amp;#8482; gebruikt. Door het onderstaande vakje aan te vinken, gaat u ermee akkoord.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; wordt in licentie gegeven, niet verkocht. U mag het installeren en gebruiken op de computers en USB-sticks die u bezit of beheert.&lt;/p&gt;&lt;p&gt;2. U bent verantwoordelijk voor uw hoofdwachtwoord. Bestanden in een kluis kunnen zonder dit wachtwoord niet worden hersteld: noteer het en bewaar die notitie op een veilige plek, en maak back-ups van uw kluizen.&lt;/p&gt;&lt;p&gt;3. U mag het programma niet decompileren (reverse engineering), doorverkopen of verder verspreiden, behalve voor zover de wet dat toestaat.&lt;/p&gt;&lt;p&gt;4. Het programma wordt geleverd &amp;quot;zoals het is&amp;quot;, zonder enige garantie. De maker is niet aansprakelijk voor gegevensverlies of voor schade die voortvloeit uit het gebruik ervan.&lt;/p&gt;&lt;p&gt;5. Het programma kan contact opnemen met de updatedienst van de maker om te controleren op nieuwe versies. Er worden geen bestandsinhoud en geen wachtwoord verzonden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Ik ga akkoord met de licentievoorwaarden</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
</TS>
