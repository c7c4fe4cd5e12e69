<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contratto di licenza del software</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Dimensione attuale</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Ultimo backup</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Esegui backup</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 - Backup data</source>
        <translation>%1 - Backup dei dati</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 giorni fa</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Proprio ora</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>The backup was cancelled. Vaults backed up: %1.</source>
        <translation>Il backup è stato annullato. Casseforti salvate: %1.</translation>
    </message>
    <message>
        <source>The backup of these vaults failed: %1. Their older backups were kept.</source>
        <translation>Il backup di queste casseforti non è riuscito: %1. I loro backup precedenti sono stati conservati.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Backup completato correttamente.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Inserire la password attuale:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Tastiera virtuale</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Inserire la nuova password:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>Confermare la nuova password:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Suggerimento per la password: (facoltativo)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;You can type a password hint here, to help you remember your password. &lt;/p&gt;&lt;p&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/p&gt;&lt;p&gt;enough that nobody can guess your password. &lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;riverOtters&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;Qui è possibile digitare un suggerimento che aiuti a ricordare la password. &lt;/p&gt;&lt;p&gt;Scegliere una parola o una frase abbastanza chiara da ricordarla, ma abbastanza vaga &lt;/p&gt;&lt;p&gt;da impedire a chiunque di indovinare la password. &lt;/p&gt;&lt;p&gt;Esempio: per la password &lt;b&gt;riverOtters&lt;/b&gt; il suggerimento potrebbe essere &lt;b&gt;acqua&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Sicurezza della password:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Consigli per la password:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Usare più di 6 caratteri</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Usare lettere maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Usare numeri e lettere</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Usare caratteri speciali (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint must not contain the password. Please choose another hint.</source>
        <translation>Il suggerimento non deve contenere la password. Scegliere un altro suggerimento.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Eliminare davvero il file?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Non fare più questa domanda.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CopyProgressWindow</name>
    <message>
        <source>Copy File</source>
        <translation>Copia file</translation>
    </message>
    <message>
        <source>Copying File &apos;%1&apos;</source>
        <translation>Copia del file &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DravikRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;Tranquillità nel mondo digitale di oggi&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;The latest encryption technology now keeps your files in &lt;span style=&quot;color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;. Nobody can reach your private documents, photos or other files if your Dravik USB flash drive is lost or falls into the wrong hands.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;You can back your data up at any time with the included Backup utility.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;La più recente tecnologia di crittografia conserva ora i file in un &lt;span style=&quot;color:#00aa00;&quot;&gt;archivio sicuro&lt;/span&gt;. Nessuno può accedere a documenti, foto o altri file privati se l&apos;unità flash USB Dravik viene smarrita o finisce nelle mani sbagliate.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;È possibile eseguire il backup dei dati in qualsiasi momento con l&apos;utilità di backup inclusa.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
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
        <translation>Non è un file normale</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 for vault drives cannot be used.</source>
        <translation>La cartella %1 per le unità delle casseforti non può essere usata.</translation>
    </message>
    <message>
        <source>No folder for the drive of %1.</source>
        <translation>Nessuna cartella per l&apos;unità di %1.</translation>
    </message>
    <message>
        <source>FUSE is not available (%1)</source>
        <translation>FUSE non è disponibile (%1)</translation>
    </message>
    <message>
        <source>fusermount3 is not installed (package fuse3)</source>
        <translation>fusermount3 non è installato (pacchetto fuse3)</translation>
    </message>
    <message>
        <source>FUSE could not start</source>
        <translation>Impossibile avviare FUSE</translation>
    </message>
    <message>
        <source>FUSE could not mount %1</source>
        <translation>FUSE non è riuscito a montare %1</translation>
    </message>
    <message>
        <source>the NFS mount failed (%1)</source>
        <translation>il montaggio NFS non è riuscito (%1)</translation>
    </message>
    <message>
        <source>The vault %1 cannot be shown as a drive: %2. The vault stays open in this window.</source>
        <translation>La cassaforte %1 non può essere mostrata come unità: %2. La cassaforte resta aperta in questa finestra.</translation>
    </message>
    <message>
        <source>only the administrator may mount NFS</source>
        <translation>solo l&apos;amministratore può montare NFS</translation>
    </message>
    <message>
        <source>the NFS client is not installed</source>
        <translation>il client NFS non è installato</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are sent over https only</source>
        <translation>Le credenziali vengono inviate solo tramite https</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Timeout della connessione al server remoto</translation>
    </message>
    <message>
        <source>The reply is larger than expected</source>
        <translation>La risposta è più grande del previsto</translation>
    </message>
</context>
<context>
    <name>LocalDrop</name>
    <message>
        <source>Moving file...</source>
        <translation>Spostamento del file...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Copia del file...</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>Decrittografia dell&apos;elemento...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Conferma eliminazione file</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Scegliere una cartella in cui estrarre i file:</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Seleziona i file da crittografare</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Crittografa</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Impossibile aggiungere file qui.</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>Rimuovere completamente i file originali dal computer?</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>Si sta per cancellare in modo sicuro i file originali dal computer. Una volta rimossi, non sarà possibile recuperarli. Continuare?</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Copia del file...</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exist. Would you like to replace the existing file?</source>
        <translation>Il file &apos;%1&apos; esiste già. Sostituire il file esistente?</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>Copia della cartella...</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is exisitng. Would you like to replace the existing folder?</source>
        <translation>La cartella &apos;%1&apos; esiste già. Sostituire la cartella esistente?</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1. It will be saved again shortly.</source>
        <translation>Impossibile salvare l&apos;elenco delle casseforti in %1. Verrà salvato di nuovo a breve.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. It will be saved again shortly.</source>
        <translation>Impossibile salvare la cassaforte %1. Verrà salvata di nuovo a breve.</translation>
    </message>
    <message>
        <source>The folder of the vault %1 cannot be reached. The change is kept and saved once the vault&apos;s drive is back.</source>
        <translation>La cartella della cassaforte %1 non è raggiungibile. La modifica viene conservata e salvata non appena l&apos;unità della cassaforte sarà di nuovo disponibile.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 non può continuare perché l&apos;unità USB in uso è stata rimossa. Fare clic su OK per uscire da %1</translation>
    </message>
    <message numerus="yes">
        <source>%n vault(s) could not be loaded from the drive that was attached.</source>
        <translation>
            <numerusform>Impossibile caricare %n cassaforte dall&apos;unità collegata.</numerusform>
            <numerusform>Impossibile caricare %n casseforti dall&apos;unità collegata.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>La password non è corretta. Riprovare.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>È stato superato il numero massimo (10) di tentativi di accesso. Attendere 1 minuto prima di riprovare ad accedere.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Errore durante la lettura del file dei file system (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>La cassaforte sull&apos;unità flash non è presente. Crearne una nuova?</translation>
    </message>
    <message>
        <source>Failure writing the filesystems file. Please try again.</source>
        <translation>Errore durante la scrittura del file dei file system. Riprovare.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Suggerimento per la password</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Esiste già una cassaforte con il nome specificato. Specificare un nome diverso e riprovare.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as the name of a vault. Please choose a folder with another name.</source>
        <translation>&quot;%1&quot; non può essere usato come nome di una cassaforte. Scegliere una cartella con un altro nome.</translation>
    </message>
    <message>
        <source>The selected folder already holds a vault. Use &quot;Add Existing Vault&quot; to add it.</source>
        <translation>La cartella selezionata contiene già una cassaforte. Usare &quot;Aggiungi cassaforte esistente&quot; per aggiungerla.</translation>
    </message>
    <message>
        <source>A vault cannot be made in the program&apos;s settings folder.</source>
        <translation>Non è possibile creare una cassaforte nella cartella delle impostazioni del programma.</translation>
    </message>
    <message>
        <source>The selected folder lies inside the vault &quot;%1&quot; or holds it. Please choose another folder.</source>
        <translation>La cartella selezionata si trova all&apos;interno della cassaforte &quot;%1&quot; o la contiene. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Selezionare un percorso per la nuova cassaforte:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>Impossibile creare la cartella &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. The vault was not created.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. La cassaforte non è stata creata.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written. The vault was not created.</source>
        <translation>Impossibile scrivere il file della chiave della nuova cassaforte. La cassaforte non è stata creata.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be written. The vault was not created.</source>
        <translation>Impossibile scrivere l&apos;elenco delle casseforti. La cassaforte non è stata creata.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Scegliere la cartella delle casseforti esistenti:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>La cartella selezionata non contiene una cassaforte.</translation>
    </message>
    <message>
        <source>A vault with the same name already exists.</source>
        <translation>Esiste già una cassaforte con lo stesso nome.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>Inserire un nuovo nome</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Inserire la password per sbloccare la cassaforte:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Riprovare inserendo una password</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read.</source>
        <translation>Impossibile leggere il file della chiave di questa cassaforte.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>La password non è corretta per questa cassaforte. Riprovare?</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read (err=%1).</source>
        <translation>Impossibile leggere l&apos;indice di questa cassaforte (err=%1).</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read.</source>
        <translation>Impossibile leggere l&apos;indice di questa cassaforte.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Impossibile aggiungere questa cassaforte. Errore: %1</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>La password di %1 è scaduta. Si consiglia di cambiare spesso la password per garantire il massimo livello di sicurezza. Cambiarla ora?</translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - Cambia password</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>La password attuale inserita non è valida. Riprovare.</translation>
    </message>
    <message>
        <source>Your password could not be changed, because the list of your vaults could not be written. Your current password stays valid.</source>
        <translation>Impossibile cambiare la password perché non è stato possibile scrivere l&apos;elenco delle casseforti. La password attuale resta valida.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>I file selezionati sono stati estratti in: [%1]</translation>
    </message>
    <message>
        <source>Not all selected files could be extracted to: [%1]</source>
        <translation>Non tutti i file selezionati sono stati estratti in: [%1]</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registrazione attivata. Il file di log verrà creato qui:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 è già in esecuzione.</translation>
    </message>
    <message>
        <source>The temporary folder for opened files cannot be used:
%1</source>
        <translation>Impossibile usare la cartella temporanea per i file aperti:
%1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Rimuovere davvero la cassaforte selezionata?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>L&apos;elemento selezionato non è una cassaforte.</translation>
    </message>
    <message>
        <source>The vault cannot be disconnected while files are being transferred.</source>
        <translation>Impossibile scollegare la cassaforte durante il trasferimento di file.</translation>
    </message>
    <message>
        <source>The key file of the vault %1 cannot be written, so the vault could not be added again later. It stays connected.</source>
        <translation>Impossibile scrivere il file della chiave della cassaforte %1, quindi in seguito non sarebbe possibile aggiungerla di nuovo. La cassaforte resta collegata.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Istruzioni</translation>
    </message>
    <message>
        <source>No valid installation of Vantrel detected. Would you like to register a device now?</source>
        <translation>Nessuna installazione valida di Vantrel rilevata. Registrare un dispositivo ora?</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Registrazione</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Impossibile caricare questa cassaforte: potrebbe trovarsi su un altro computer oppure il file originale della cassaforte è stato rimosso manualmente.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Carica cassaforte</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Il percorso della cassaforte è accessibile, ma non è stato possibile caricare la cassaforte. Provare a ripararla?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Impossibile caricare questa cassaforte: potrebbe trovarsi su un altro computer oppure il file originale della cassaforte è stato rimosso manualmente. Errore: %1</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: the private folder for opened files cannot be used.</source>
        <translation>Impossibile aprire il file [%1]: la cartella privata per i file aperti non può essere usata.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>Il file è già aperto o in uso. Errore: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or a program launcher. Opening it starts it. Do you want to open it?</source>
        <translation>&quot;%1&quot; è un programma o un&apos;icona di avvio di un programma. Aprirlo significa avviarlo. Aprirlo?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened: the desktop&apos;s program for opening documents (xdg-open) could not be started.</source>
        <translation>Impossibile aprire il documento [%1]: non è stato possibile avviare il programma del desktop per l&apos;apertura dei documenti (xdg-open).</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Nessuna applicazione predefinita specificata per aprire il documento [%1]</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop);;All files (*)</source>
        <translation>File di applicazione (*.desktop);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The folder to add to is no longer available.</source>
        <translation>La cartella a cui aggiungere non è più disponibile.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Nessun file di backup nel percorso di backup</translation>
    </message>
    <message>
        <source>The vault was restored, but the list of vaults could not be saved. It will be saved again shortly.</source>
        <translation>La cassaforte è stata ripristinata, ma non è stato possibile salvare l&apos;elenco delle casseforti. Verrà salvato di nuovo a breve.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Non c&apos;è nulla di cui eseguire il backup perché la cassaforte non contiene dati.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>La cassaforte %1 non esiste.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Backup in corso...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Backup completato correttamente.</translation>
    </message>
    <message>
        <source>The backup was cancelled. Your older backups were kept.</source>
        <translation>Il backup è stato annullato. I backup precedenti sono stati conservati.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed (is the disk full?). Your older backups were kept.</source>
        <translation>Il backup della cassaforte %1 non è riuscito (il disco è pieno?). I backup precedenti sono stati conservati.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be copied or cut because its name or the name of a folder above it holds the character |. Rename it first.</source>
        <translation>Impossibile copiare o tagliare &apos;%1&apos; perché il suo nome o quello di una cartella superiore contiene il carattere |. Rinominarlo prima.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>In questo percorso esiste già un file con lo stesso nome. Sostituirlo?</translation>
    </message>
    <message>
        <source>Items can only be copied or moved between vaults that have the same password and encryption method. These items were left where they are:
%1</source>
        <translation>Gli elementi possono essere copiati o spostati solo tra casseforti che hanno la stessa password e lo stesso metodo di crittografia. Questi elementi sono stati lasciati dove si trovano:
%1</translation>
    </message>
    <message>
        <source>These items could not be moved:
%1</source>
        <translation>Impossibile spostare questi elementi:
%1</translation>
    </message>
    <message>
        <source>These items could not be copied:
%1</source>
        <translation>Impossibile copiare questi elementi:
%1</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Spostamento degli elementi...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copia dell&apos;elemento...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Spostamento dell&apos;elemento...</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Eliminare davvero gli elementi selezionati?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Si è scelto di eliminare la cassaforte denominata [%1]. Verranno eliminati anche tutti i file in essa contenuti. Continuare?</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Inserire un nome per la nuova cartella:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Impossibile creare la directory &apos;%1&apos;</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Non è possibile creare una cartella qui.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>La cartella %1 contiene caratteri non consentiti su tutte le piattaforme.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Esiste già una cartella con il nome specificato. Specificare un nome diverso e riprovare.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Rimuovere davvero la cartella selezionata?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>L&apos;elemento selezionato non è una cartella.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Inserire un nuovo nome:                                        </translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Il nome file %1 contiene caratteri non consentiti su tutte le piattaforme.</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Esiste già un elemento con il nome specificato. Riprovare.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>L&apos;applicazione non può rinominare un file</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>Eliminare definitivamente questa cartella?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>Eliminare definitivamente questo file?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>Eliminare definitivamente questi %1 elementi?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be opened:
%2</source>
        <translation>Impossibile aprire la cassaforte &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>L&apos;estensione del nome file verrà modificata. Rinominare davvero?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Scegliere una cartella con cui sincronizzare questa cartella:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with %2.</source>
        <translation>La cartella %1 è già sincronizzata con %2.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>Impossibile memorizzare il peer di sincronizzazione nella cartella della cassaforte.</translation>
    </message>
    <message>
        <source>The vault %1 is not mounted as a drive.</source>
        <translation>La cassaforte %1 non è montata come unità.</translation>
    </message>
    <message>
        <source>The file manager could not be started.</source>
        <translation>Impossibile avviare il file manager.</translation>
    </message>
    <message>
        <source>The web browser could not be started. The support page is %1</source>
        <translation>Impossibile avviare il browser web. La pagina di supporto è %1</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Informazioni</translation>
    </message>
    <message>
        <source>Please wait until the current transfer of files has finished.</source>
        <translation>Attendere il termine del trasferimento di file in corso.</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Ricerca di aggiornamenti in corso... attendere</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Nuova versione disponibile</translation>
    </message>
    <message>
        <source>%1 - Update Configuration</source>
        <translation>%1 - Configurazione aggiornamenti</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>Downloading the update...</source>
        <translation>Download dell&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Verifica della firma del download non riuscita.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Aggiornamento dell&apos;applicazione non riuscito.</translation>
    </message>
    <message>
        <source>The update was downloaded and checked, but %1 is installed in a folder that it cannot change (&quot;%2&quot;). Please install the update with your system&apos;s software tools.</source>
        <translation>L&apos;aggiornamento è stato scaricato e verificato, ma %1 è installato in una cartella che non può modificare (&quot;%2&quot;). Installare l&apos;aggiornamento con gli strumenti software del sistema.</translation>
    </message>
    <message>
        <source>The update has been installed. %1 will now close; start it again to use the new version.</source>
        <translation>L&apos;aggiornamento è stato installato. %1 ora verrà chiuso; riavviarlo per usare la nuova versione.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Seleziona lingua]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>La mia cassaforte</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Il mio computer</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra degli strumenti principale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nuova cassaforte</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nuova unità flash</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Aggiungi cassaforte esistente</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Scollega cassaforte</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>Salva file in...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Sposta nella cartella...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Aggiungi peer di sincronizzazione</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Backup dei dati della cassaforte</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Ripristina dati della cassaforte</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>Supporto online</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versioni</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostra versioni precedenti</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Mostra nel Finder</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Backup della cassaforte</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Rimuovi cartella</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Eccellente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Discreta</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Debole</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Aggiungi una cassaforte qui</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Aggiungi un file o crea una cartella qui</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Le password non coincidono</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Tastiera virtuale</translation>
    </message>
    <message>
        <source>The vault index is damaged.</source>
        <translation>L&apos;indice della cassaforte è danneggiato.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nome elemento duplicato.</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Unità flash</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sì </translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Spostamento dell&apos;elemento...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copia dell&apos;elemento...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Elaborazione degli elementi...</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>New Flash Drive</source>
        <translation>Nuova unità flash</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Benvenuto nella procedura guidata per nuovi dispositivi.

Questa procedura guidata accompagna l&apos;utente nella configurazione di una nuova unità flash autonoma.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Selezionare un&apos;unità USB dall&apos;elenco seguente </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Vantrel is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Vantrel sta scaricando e copiando i dati per rendere portatile l&apos;unità flash USB. L&apos;operazione può richiedere alcuni minuti</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Download dei file di installazione</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copia dei dati sull&apos;unità flash</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Dispositivo configurato correttamente!

Ora è possibile chiudere la procedura guidata e rimuovere il dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand alone flash drive.
</source>
        <translation>Benvenuto nella procedura guidata per nuovi dispositivi.

Questa procedura guidata accompagna l&apos;utente nella configurazione di una nuova unità flash autonoma.
</translation>
    </message>
    <message>
        <source>Please drag a flash drive onto the area below:</source>
        <translation>Trascinare un&apos;unità flash nell&apos;area sottostante:</translation>
    </message>
    <message>
        <source>This flash drive has already been set up for %1: it holds its settings. Nothing on the drive has been changed.</source>
        <translation>Questa unità flash è già stata configurata per %1: contiene le sue impostazioni. Sull&apos;unità non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>This flash drive already holds a vault in &quot;%1&quot;. It has been left as it is; use Add Existing Vault to open it.</source>
        <translation>Questa unità flash contiene già una cassaforte in &quot;%1&quot;. È stata lasciata com&apos;è; usare Aggiungi cassaforte esistente per aprirla.</translation>
    </message>
    <message>
        <source>The download address of the portable program is not valid.</source>
        <translation>L&apos;indirizzo di download del programma portatile non è valido.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>Il pacchetto scaricato non contiene alcun programma da copiare sull&apos;unità flash.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive. Please make sure that the drive has enough free space and is not write-protected, then try again.

%1</source>
        <translation>Impossibile copiare completamente il programma portatile sull&apos;unità flash. Verificare che l&apos;unità disponga di spazio libero sufficiente e non sia protetta da scrittura, quindi riprovare.

%1</translation>
    </message>
    <message>
        <source>The settings cannot be written to the flash drive. Please make sure that the drive can be written to, then try again.</source>
        <translation>Impossibile scrivere le impostazioni sull&apos;unità flash. Verificare che l&apos;unità sia scrivibile, quindi riprovare.</translation>
    </message>
    <message>
        <source>The vault could not be created on the flash drive.</source>
        <translation>Impossibile creare la cassaforte sull&apos;unità flash.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>Impossibile salvare l&apos;elenco delle casseforti in &quot;%1&quot;. Verificare che l&apos;unità sia collegata e scrivibile, quindi riprovare.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the folder can be written to, then try again.</source>
        <translation>Impossibile salvare l&apos;elenco delle casseforti in &quot;%1&quot;. Verificare che la cartella sia scrivibile, quindi riprovare.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>&quot;%1&quot; contiene già una cassaforte. È stata lasciata com&apos;è.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Timeout dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Timeout in minuti:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = timeout disattivato</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Scadenza della password</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Scadenza in giorni:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Conferma eliminazione file</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Crittografia</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Metodo di crittografia preferito:</translation>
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
        <translation>Percorsi</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opzioni di backup</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Percorso di backup</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Dati applicazioni</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>I miei documenti</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Conservazione dei backup</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Attiva la conservazione automatica dei backup</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Numero di backup da conservare:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opzioni di montaggio</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Percorso di montaggio</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>Attivando questa opzione l&apos;utente può cambiare la password di una singola cassaforte.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Attiva l&apos;opzione di password separata per cassaforte</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Startup on login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Accesso automatico</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>reimposta la password memorizzata</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Per rendere effettive queste modifiche è necessario riavviare l&apos;applicazione</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;Attendere il completamento del backup prima di uscire o di espellere l&apos;unità flash. A seconda della quantità di dati memorizzati nella cassaforte, il backup può richiedere fino a qualche minuto.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Selezionare una cartella di destinazione:</translation>
    </message>
</context>
<context>
    <name>QELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Impossibile aprire il file in lettura %1
Errore: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Impossibile aprire il file in scrittura %1
Errore: %2</translation>
    </message>
    <message>
        <source>The destination is a link</source>
        <translation>La destinazione è un collegamento</translation>
    </message>
</context>
<context>
    <name>QELFile</name>
    <message>
        <source>File without a container.</source>
        <translation>File senza contenitore.</translation>
    </message>
    <message>
        <source>Invalid file name.</source>
        <translation>Nome file non valido.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Il file %1 non esiste</translation>
    </message>
    <message>
        <source>Encryption failed.</source>
        <translation>Crittografia non riuscita.</translation>
    </message>
    <message>
        <source>Invalid Crypto Worker.</source>
        <translation>Modulo di crittografia non valido.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>Il file crittografato non esiste.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Il file [%1] è bloccato.
Chiudere l&apos;applicazione che blocca il file e riprovare.</translation>
    </message>
    <message>
        <source>Decryption failed.</source>
        <translation>Decrittografia non riuscita.</translation>
    </message>
    <message>
        <source>Another file is being encrypted or decrypted.</source>
        <translation>È in corso la crittografia o la decrittografia di un altro file.</translation>
    </message>
</context>
<context>
    <name>QELKey</name>
    <message>
        <source>The password contains characters that cannot be used in a password. Please use only letters, digits and signs of Western European languages.</source>
        <translation>La password contiene caratteri che non possono essere usati in una password. Usare solo lettere, cifre e simboli delle lingue dell&apos;Europa occidentale.</translation>
    </message>
</context>
<context>
    <name>QELProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Crittografia in corso...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Tempo stimato al completamento: 0,00 minuti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tempo stimato al completamento:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
</context>
<context>
    <name>QELRegister</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>· Welcome</source>
        <translation>· Benvenuto</translation>
    </message>
    <message>
        <source>. Choose device</source>
        <translation>. Scelta del dispositivo</translation>
    </message>
    <message>
        <source>· Create a password </source>
        <translation>· Creazione della password </translation>
    </message>
    <message>
        <source>. Configuring</source>
        <translation>. Configurazione</translation>
    </message>
    <message>
        <source>· Complete</source>
        <translation>· Completato</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Contratto di licenza con l&apos;utente finale di Vantrel&amp;#8482;&lt;/h3&gt;&lt;p&gt;Leggere queste condizioni prima di usare Vantrel&amp;#8482;. Selezionando la casella sottostante si accettano tali condizioni.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; viene concesso in licenza, non venduto. È possibile installarlo e usarlo sui computer e sulle unità flash di cui si è proprietari o che si controllano.&lt;/p&gt;&lt;p&gt;2. L&amp;#39;utente è responsabile della propria password principale. Senza di essa i file di una cassaforte non possono essere recuperati: annotarla in un luogo sicuro e conservare backup delle proprie casseforti.&lt;/p&gt;&lt;p&gt;3. Non è consentito decodificare, rivendere o ridistribuire il programma, salvo nei limiti consentiti dalla legge.&lt;/p&gt;&lt;p&gt;4. Il programma viene fornito &amp;quot;così com&amp;#39;è&amp;quot;, senza garanzie di alcun tipo. Il produttore non è responsabile di alcuna perdita di dati né di danni derivanti dal suo utilizzo.&lt;/p&gt;&lt;p&gt;5. Il programma può contattare il servizio di aggiornamento del produttore per verificare la disponibilità di nuove versioni. Non vengono inviati né contenuti di file né password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Accetto i termini della licenza</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Welcome to Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Thank you for choosing Vantrel&amp;#8482; data protection software, the smart way to protect your private digitall files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Benvenuto in Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Grazie per aver scelto il software di protezione dei dati Vantrel&amp;#8482;, il modo intelligente per proteggere i propri file digitali privati.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Installa su questo computer</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>nome host:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Installa su questa unità flash</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below</source>
        <translation>Selezionare un&apos;unità USB dall&apos;elenco seguente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Create Password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Crea password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Creare la password:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Tastiera virtuale</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confermare la password:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Suggerimento per la password: (facoltativo)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Qui è possibile digitare un suggerimento che aiuti a ricordare la password.&lt;/p&gt;&lt;p&gt;Il suggerimento viene conservato su questo computer senza protezione, quindi non deve mai rivelare la password.&lt;/p&gt;&lt;p&gt;Esempio: per la password &lt;b&gt;pondLisbon&lt;/b&gt; il suggerimento potrebbe essere &lt;b&gt;acqua&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Sicurezza della password:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Usare più di 6 caratteri</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Usare lettere maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Usare numeri e lettere</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Usare caratteri speciali (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Configurazione completata</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Your vault and settings are ready on the flash drive. The portable program was not copied onto the drive: open the drive&apos;s vault with Vantrel on this computer.</source>
        <translation>La cassaforte e le impostazioni sono pronte sull&apos;unità flash. Il programma portatile non è stato copiato sull&apos;unità: aprire la cassaforte dell&apos;unità con Vantrel su questo computer.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>Impossibile salvare l&apos;elenco delle casseforti in &quot;%1&quot;. Verificare che l&apos;unità sia collegata e scrivibile, quindi riprovare.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Inserire la password per sbloccare la cassaforte:</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>La password non è corretta per questa cassaforte. Riprovare?</translation>
    </message>
    <message>
        <source>The vault in &quot;%1&quot; cannot be opened.</source>
        <translation>Impossibile aprire la cassaforte in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Sul computer esiste già una cassaforte. Usare quella cassaforte?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Sull&apos;unità flash esiste già una cassaforte. Usare quella cassaforte?</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>La password deve contenere almeno sei caratteri. Verificare che sia inserita correttamente.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>Le password non coincidono. Verificare che siano state inserite entrambe correttamente.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>&quot;%1&quot; contiene già una cassaforte. È stata lasciata com&apos;è.</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Please make sure that the folder can be written to, then try again.</source>
        <translation>Impossibile scrivere il file delle impostazioni. Verificare che la cartella sia scrivibile, quindi riprovare.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>Il pacchetto scaricato non contiene alcun programma da copiare sull&apos;unità flash.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive:
%1</source>
        <translation>Impossibile copiare completamente il programma portatile sull&apos;unità flash:
%1</translation>
    </message>
</context>
<context>
    <name>QELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Avanzamento della sincronizzazione:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronizzazione</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Verifica eliminazione file</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Il file indicato di seguito verrà eliminato definitivamente. Continuare?
Se si continua, non sarà possibile recuperare il file.

 %1</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Riparazione completata correttamente.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Sincronizzazione completata correttamente.</translation>
    </message>
    <message>
        <source>Synchronization finished with problems:

%1</source>
        <translation>Sincronizzazione terminata con problemi:

%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Non eliminare</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Ricorda la scelta e non chiedere più</translation>
    </message>
</context>
<context>
    <name>QELTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>Fatto!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>In corso</translation>
    </message>
</context>
<context>
    <name>QELView</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
</context>
<context>
    <name>QelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo di crittografia:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Numero totale di file:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Spazio di archiviazione totale:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Percorso fisico completo:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Imposta password della cassaforte</translation>
    </message>
    <message>
        <source>Repair vault </source>
        <translation>Ripara cassaforte </translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Peer di sincronizzazione:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Cartella locale</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Cartella della cassaforte</translation>
    </message>
    <message>
        <source>Add a folder to synchronise with</source>
        <translation>Aggiungi una cartella con cui sincronizzare</translation>
    </message>
    <message>
        <source>Remove the selected peer</source>
        <translation>Rimuovi il peer selezionato</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Scegliere una cartella con cui sincronizzare:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with this vault.</source>
        <translation>La cartella %1 è già sincronizzata con questa cassaforte.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>Impossibile memorizzare il peer di sincronizzazione nella cartella della cassaforte.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be removed.</source>
        <translation>Impossibile rimuovere il peer di sincronizzazione.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Inserire una nuova password per crittografare la chiave:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Riprovare inserendo una password</translation>
    </message>
    <message>
        <source>The password must not begin or end with a blank. Please try again.</source>
        <translation>La password non deve iniziare né terminare con uno spazio. Riprovare.</translation>
    </message>
    <message>
        <source>Please enter the new password again:</source>
        <translation>Inserire di nuovo la nuova password:</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>Impossibile impostare la password della cassaforte.</translation>
    </message>
    <message>
        <source>The vault password could not be stored in the vault&apos;s folder. The previous one still applies.</source>
        <translation>Impossibile memorizzare la password della cassaforte nella cartella della cassaforte. Resta valida quella precedente.</translation>
    </message>
    <message>
        <source>The vault password was set.</source>
        <translation>La password della cassaforte è stata impostata.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Avanzamento della riparazione</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Avvia la riparazione del file di indice</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Benvenuto nella procedura guidata di ripristino.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Questa procedura guidata accompagna l&apos;utente nel ripristino dei dati attuali da un backup precedente.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Scegliere il percorso da ripristinare dal file di backup e fare clic su &apos;Avanti&apos; per procedere.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selezionare il backup da ripristinare e fare clic su &apos;Avanti&apos; per procedere.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La chiave di crittografia del backup selezionato non è disponibile. &lt;/p&gt;&lt;p&gt;Nel backup è presente una copia della chiave, ma è protetta da una password.&lt;/p&gt;&lt;p&gt;Inserire la password in uso al momento del backup e fare clic su &apos;Avanti&apos; per procedere.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La password inserita non è corretta. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tornare indietro e riprovare.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Facendo clic su &apos;Ripristina&apos; tutti i dati della cassaforte selezionata verranno sostituiti con i dati del backup.&lt;/p&gt;&lt;p&gt;Fare clic su &apos;Indietro&apos; se sono necessarie modifiche prima di procedere.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ripristino dei dati di backup in corso.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Non sono disponibili altri file di backup.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dati ripristinati correttamente!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Ora è possibile chiudere la procedura guidata e accedere ai dati ripristinati.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - Procedura guidata di ripristino</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Selezionare la cassaforte da ripristinare</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Altra cassaforte non elencata</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 giorni fa</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Selezionare qui sotto un file da ripristinare:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Ripristina </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (revisione %2) </translation>
    </message>
    <message>
        <source>The vault file is a link.</source>
        <translation>Il file della cassaforte è un collegamento.</translation>
    </message>
    <message>
        <source>The revision could not be read whole.</source>
        <translation>Impossibile leggere la revisione per intero.</translation>
    </message>
    <message>
        <source>The previous version could not be restored; the file is unchanged.</source>
        <translation>Impossibile ripristinare la versione precedente; il file non è stato modificato.</translation>
    </message>
    <message>
        <source>The vault&apos;s index could not be saved.</source>
        <translation>Impossibile salvare l&apos;indice della cassaforte.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Vantrel - New Version Available</source>
        <translation>Vantrel - Nuova versione disponibile</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Vantrel - Updates configuration</source>
        <translation>Vantrel - Configurazione aggiornamenti</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Con quale frequenza controllare gli aggiornamenti?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una volta alla settimana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Ogni due settimane</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una volta al mese</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Controlla aggiornamenti ora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Grazie per aver scelto %1
La versione in uso è %1 %2. Al momento non sono disponibili aggiornamenti.
Riprovare più tardi.</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Nuova versione disponibile</translation>
    </message>
    <message>
        <source>%1 could not check for updates. Please make sure that you are connected to the internet and try again later.</source>
        <translation>%1 non è riuscito a controllare gli aggiornamenti. Verificare di essere connessi a Internet e riprovare più tardi.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>The download address &quot;%1&quot; is not a secure (https) address.</source>
        <translation>L&apos;indirizzo di download &quot;%1&quot; non è un indirizzo sicuro (https).</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossibile salvare il file %1: %2.</translation>
    </message>
    <message>
        <source>The signature of the download is too large.</source>
        <translation>La firma del download è troppo grande.</translation>
    </message>
    <message>
        <source>The download is larger than an update can be.</source>
        <translation>Il download è più grande di quanto possa essere un aggiornamento.</translation>
    </message>
    <message>
        <source>The download was redirected to an address that is not secure.</source>
        <translation>Il download è stato reindirizzato a un indirizzo non sicuro.</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>Il download è stato reindirizzato troppe volte.</translation>
    </message>
</context>
<context>
    <name>UpdateInstaller</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Verifica della firma del download non riuscita.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Installazione non riuscita.</translation>
    </message>
    <message>
        <source>The update holds a link, which is never installed: &quot;%1&quot;</source>
        <translation>L&apos;aggiornamento contiene un collegamento, che non viene mai installato: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>Impossibile leggere &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the way of the update.</source>
        <translation>&quot;%1&quot; ostacola l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>Impossibile sostituire &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Avvia ora la sincronizzazione dei file.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Ci sono %1 file da sincronizzare.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>Le informazioni sulle versioni sono aggiornate.</translation>
    </message>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>Il controllo versioni deve aggiornare le informazioni di %1 file.</translation>
    </message>
</context>
<context>
    <name>VTLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Crea password</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Creare la password:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Tastiera virtuale</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confermare la password:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Suggerimento per la password: (facoltativo)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Qui è possibile digitare un suggerimento che aiuti a ricordare la password.&lt;/p&gt;&lt;p&gt;Il suggerimento viene conservato su questo computer senza protezione, quindi non deve mai rivelare la password.&lt;/p&gt;&lt;p&gt;Esempio: per la password &lt;b&gt;pondLisbon&lt;/b&gt; il suggerimento potrebbe essere &lt;b&gt;acqua&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Sicurezza della password:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Consigli per la password:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Usare più di 6 caratteri</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Usare lettere maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Usare numeri e lettere</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Usare caratteri speciali (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>La cassaforte non ha una cartella.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of the file system.</source>
        <translation>La cartella %1 è la radice del file system.</translation>
    </message>
    <message>
        <source>The folder %1 is your home folder.</source>
        <translation>La cartella %1 è la cartella home.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of a drive.</source>
        <translation>La cartella %1 è la radice di un&apos;unità.</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>The repair was cancelled. Nothing was changed.</source>
        <translation>La riparazione è stata annullata. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder could not be read completely. Nothing was changed.</source>
        <translation>Impossibile leggere completamente la cartella della cassaforte. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>No encrypted files were found in the vault&apos;s folder. Nothing was changed.</source>
        <translation>Nessun file crittografato trovato nella cartella della cassaforte. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The vault is in use. Please try again later. Nothing was changed.</source>
        <translation>La cassaforte è in uso. Riprovare più tardi. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The previous index was kept.</source>
        <translation>Impossibile salvare l&apos;indice riparato. È stato mantenuto l&apos;indice precedente.</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be written to. Nothing was changed.</source>
        <translation>Impossibile scrivere nella cartella %1. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The restore was cancelled. Nothing was changed.</source>
        <translation>Il ripristino è stato annullato. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely (is the disk full?). Nothing was changed.</source>
        <translation>Impossibile copiare completamente il backup (il disco è pieno?). Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The key of this backup does not open the vault index it holds. Nothing was changed.</source>
        <translation>La chiave di questo backup non apre l&apos;indice della cassaforte che contiene. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The vault index in this backup is missing or damaged. Nothing was changed.</source>
        <translation>L&apos;indice della cassaforte in questo backup è mancante o danneggiato. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>This vault is no longer in your vault list.</source>
        <translation>Questa cassaforte non è più nell&apos;elenco delle casseforti.</translation>
    </message>
    <message>
        <source>The folder of vault %1 cannot be found. Connect the drive that holds it and try again.</source>
        <translation>Impossibile trovare la cartella della cassaforte %1. Collegare l&apos;unità che la contiene e riprovare.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced (is it in use?). Nothing was changed.</source>
        <translation>Impossibile sostituire la cartella della cassaforte %1 (è in uso?). Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced. Nothing was changed.</source>
        <translation>Impossibile sostituire la cartella della cassaforte %1. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1). Your vault was left as it was.</source>
        <translation>Impossibile aprire la cassaforte ripristinata (%1). La cassaforte è stata lasciata com&apos;era.</translation>
    </message>
    <message>
        <source>The vault was restored, but its index could not be saved.</source>
        <translation>La cassaforte è stata ripristinata, ma non è stato possibile salvarne l&apos;indice.</translation>
    </message>
    <message>
        <source>This backup holds no readable vault version file.</source>
        <translation>Questo backup non contiene un file di versione della cassaforte leggibile.</translation>
    </message>
    <message>
        <source>This vault is already in your vault list: choose it by its name to restore it.</source>
        <translation>Questa cassaforte è già nell&apos;elenco delle casseforti: sceglierla per nome per ripristinarla.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Scegliere la cartella in cui salvare la cassaforte.</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty. Please choose another folder.</source>
        <translation>La cartella %1 esiste già e non è vuota. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1).</source>
        <translation>Impossibile aprire la cassaforte ripristinata (%1).</translation>
    </message>
</context>
<context>
    <name>VaultStatus</name>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, protezione della cassaforte: %1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% in uso)</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1 elementi)</translation>
    </message>
    <message>
        <source> (1 item)</source>
        <translation> (1 elemento)</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Tastierino virtuale</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Mostra testo in chiaro</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Livello di sicurezza</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Tempo reale</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
</context>
<context>
    <name>dravik_eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Contratto di licenza con l&apos;utente finale</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik End User License Agreement&lt;/h3&gt;&lt;p&gt;This agreement covers the Dravik USB flash drive and the software supplied with it.&lt;/p&gt;&lt;p&gt;1. You may use the supplied software with the Dravik flash drive that it came with.&lt;/p&gt;&lt;p&gt;2. Dravik gives no warranty for the software beyond what the law requires, and is not liable for any loss of data.&lt;/p&gt;&lt;p&gt;3. Keep your password safe: files protected with it cannot be recovered without it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Contratto di licenza con l&apos;utente finale Dravik&lt;/h3&gt;&lt;p&gt;Il presente contratto riguarda l&apos;unità flash USB Dravik e il software fornito con essa.&lt;/p&gt;&lt;p&gt;1. È possibile usare il software fornito con l&apos;unità flash Dravik con cui è stato consegnato.&lt;/p&gt;&lt;p&gt;2. Dravik non offre alcuna garanzia per il software oltre a quanto previsto dalla legge e non è responsabile di alcuna perdita di dati.&lt;/p&gt;&lt;p&gt;3. Custodire la password in un luogo sicuro: i file protetti con essa non possono essere recuperati senza di essa.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Accetto i termini della licenza</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Vantrel&amp;#8482; software for Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The Vantrel&amp;#8482; software on this drive is licensed to you under the Vantrel&amp;#8482; End User License Agreement, supplied with it as part of the Dravik edition.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Software Vantrel&amp;#8482; per Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Il software Vantrel&amp;#8482; presente su questa unità viene concesso in licenza in base al Contratto di licenza con l&apos;utente finale di Vantrel&amp;#8482;, fornito insieme a esso come parte dell&apos;edizione Dravik.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>dravik_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protezione dei dati</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 modi per proteggere i file</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Trascinare i file nella schermata principale</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copiare e incollare i file nella schermata principale</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Fare clic sul pulsante &apos;Aggiungi file&apos; per sfogliare e aggiungere file</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Usare il backup dei dati per proteggere i dati dalla perdita</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Contratto di licenza con l&apos;utente finale</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Contratto di licenza con l&apos;utente finale di Vantrel&amp;#8482;&lt;/h3&gt;&lt;p&gt;Leggere queste condizioni prima di usare Vantrel&amp;#8482;. Selezionando la casella sottostante si accettano tali condizioni.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; viene concesso in licenza, non venduto. È possibile installarlo e usarlo sui computer e sulle unità flash di cui si è proprietari o che si controllano.&lt;/p&gt;&lt;p&gt;2. L&amp;#39;utente è responsabile della propria password principale. Senza di essa i file di una cassaforte non possono essere recuperati: annotarla in un luogo sicuro e conservare backup delle proprie casseforti.&lt;/p&gt;&lt;p&gt;3. Non è consentito decodificare, rivendere o ridistribuire il programma, salvo nei limiti consentiti dalla legge.&lt;/p&gt;&lt;p&gt;4. Il programma viene fornito &amp;quot;così com&amp;#39;è&amp;quot;, senza garanzie di alcun tipo. Il produttore non è responsabile di alcuna perdita di dati né di danni derivanti dal suo utilizzo.&lt;/p&gt;&lt;p&gt;5. Il programma può contattare il servizio di aggiornamento del produttore per verificare la disponibilità di nuove versioni. Non vengono inviati né contenuti di file né password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Accetto i termini della licenza</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
</TS>
