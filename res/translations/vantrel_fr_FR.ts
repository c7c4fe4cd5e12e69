<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrat de licence du logiciel</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Taille actuelle</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Dernière sauvegarde</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 - Backup data</source>
        <translation>%1 - Sauvegarde des données</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Il y a %1 jours</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>À l&apos;instant</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulée</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>The backup was cancelled. Vaults backed up: %1.</source>
        <translation>La sauvegarde a été annulée. Coffres sauvegardés : %1.</translation>
    </message>
    <message>
        <source>The backup of these vaults failed: %1. Their older backups were kept.</source>
        <translation>La sauvegarde de ces coffres a échoué : %1. Leurs sauvegardes précédentes ont été conservées.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Sauvegarde terminée avec succès.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Saisissez votre mot de passe actuel :</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Saisissez votre nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>Confirmez votre nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indice du mot de passe : (facultatif)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;You can type a password hint here, to help you remember your password. &lt;/p&gt;&lt;p&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/p&gt;&lt;p&gt;enough that nobody can guess your password. &lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;riverOtters&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;Vous pouvez saisir ici un indice pour vous aider à vous souvenir de votre mot de passe. &lt;/p&gt;&lt;p&gt;Choisissez un mot ou une phrase assez clair pour vous le rappeler, mais assez vague &lt;/p&gt;&lt;p&gt;pour que personne ne puisse deviner votre mot de passe. &lt;/p&gt;&lt;p&gt;Exemple : pour le mot de passe &lt;b&gt;riverOtters&lt;/b&gt;, l&apos;indice pourrait être &lt;b&gt;eau&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustesse du mot de passe :</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recommandations pour le mot de passe :</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilisez plus de 6 caractères</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilisez des majuscules et des minuscules</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilisez des chiffres et des lettres</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilisez des caractères spéciaux (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint must not contain the password. Please choose another hint.</source>
        <translation>L&apos;indice ne doit pas contenir le mot de passe. Veuillez choisir un autre indice.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Voulez-vous vraiment supprimer le fichier ?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Ne plus poser cette question.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CopyProgressWindow</name>
    <message>
        <source>Copy File</source>
        <translation>Copie du fichier</translation>
    </message>
    <message>
        <source>Copying File &apos;%1&apos;</source>
        <translation>Copie du fichier « %1 »</translation>
    </message>
</context>
<context>
    <name>DravikRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;La tranquillité d&apos;esprit dans le monde numérique d&apos;aujourd&apos;hui&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;The latest encryption technology now keeps your files in &lt;span style=&quot;color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;. Nobody can reach your private documents, photos or other files if your Dravik USB flash drive is lost or falls into the wrong hands.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;You can back your data up at any time with the included Backup utility.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;La technologie de chiffrement la plus récente conserve désormais vos fichiers dans un &lt;span style=&quot;color:#00aa00;&quot;&gt;espace de stockage sécurisé&lt;/span&gt;. Personne ne peut accéder à vos documents, photos ou autres fichiers privés si votre clé USB Dravik est perdue ou tombe entre de mauvaises mains.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;Vous pouvez sauvegarder vos données à tout moment avec l&apos;utilitaire de sauvegarde fourni.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 Ko</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 Ko</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 for vault drives cannot be used.</source>
        <translation>Le dossier %1 destiné aux lecteurs des coffres ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>No folder for the drive of %1.</source>
        <translation>Aucun dossier pour le lecteur de %1.</translation>
    </message>
    <message>
        <source>FUSE is not available (%1)</source>
        <translation>FUSE n&apos;est pas disponible (%1)</translation>
    </message>
    <message>
        <source>fusermount3 is not installed (package fuse3)</source>
        <translation>fusermount3 n&apos;est pas installé (paquet fuse3)</translation>
    </message>
    <message>
        <source>FUSE could not start</source>
        <translation>FUSE n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>FUSE could not mount %1</source>
        <translation>FUSE n&apos;a pas pu monter %1</translation>
    </message>
    <message>
        <source>the NFS mount failed (%1)</source>
        <translation>le montage NFS a échoué (%1)</translation>
    </message>
    <message>
        <source>The vault %1 cannot be shown as a drive: %2. The vault stays open in this window.</source>
        <translation>Le coffre %1 ne peut pas être affiché comme lecteur : %2. Le coffre reste ouvert dans cette fenêtre.</translation>
    </message>
    <message>
        <source>only the administrator may mount NFS</source>
        <translation>seul l&apos;administrateur peut monter un partage NFS</translation>
    </message>
    <message>
        <source>the NFS client is not installed</source>
        <translation>le client NFS n&apos;est pas installé</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are sent over https only</source>
        <translation>Les identifiants ne sont envoyés que par https</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Le délai de connexion au serveur distant a expiré</translation>
    </message>
    <message>
        <source>The reply is larger than expected</source>
        <translation>La réponse est plus volumineuse que prévu</translation>
    </message>
</context>
<context>
    <name>LocalDrop</name>
    <message>
        <source>Moving file...</source>
        <translation>Déplacement du fichier...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Copie du fichier...</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>Déchiffrement de l&apos;élément...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmer la suppression du fichier</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Veuillez choisir un dossier dans lequel extraire le ou les fichiers :</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Sélectionner les fichiers à chiffrer</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Impossible d&apos;ajouter des fichiers ici.</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>Voulez-vous supprimer complètement le ou les fichiers d&apos;origine de votre ordinateur ?</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>Vous êtes sur le point d&apos;effacer de manière sécurisée le ou les fichiers d&apos;origine de votre ordinateur. Une fois supprimés, ces fichiers ne pourront plus être récupérés. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Copie du fichier...</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exist. Would you like to replace the existing file?</source>
        <translation>Le fichier « %1 » existe déjà. Voulez-vous remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>Copie du dossier...</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is exisitng. Would you like to replace the existing folder?</source>
        <translation>Le dossier « %1 » existe déjà. Voulez-vous remplacer le dossier existant ?</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1. It will be saved again shortly.</source>
        <translation>La liste des coffres n&apos;a pas pu être enregistrée dans %1. Elle sera de nouveau enregistrée sous peu.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. It will be saved again shortly.</source>
        <translation>Le coffre %1 n&apos;a pas pu être enregistré. Il sera de nouveau enregistré sous peu.</translation>
    </message>
    <message>
        <source>The folder of the vault %1 cannot be reached. The change is kept and saved once the vault&apos;s drive is back.</source>
        <translation>Le dossier du coffre %1 est inaccessible. La modification est conservée et sera enregistrée dès que le lecteur du coffre sera de retour.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 ne peut pas continuer, car la clé USB utilisée a été retirée. Cliquez sur OK pour quitter %1</translation>
    </message>
    <message numerus="yes">
        <source>%n vault(s) could not be loaded from the drive that was attached.</source>
        <translation>
            <numerusform>%n coffre n&apos;a pas pu être chargé depuis le lecteur qui a été connecté.</numerusform>
            <numerusform>%n coffres n&apos;ont pas pu être chargés depuis le lecteur qui a été connecté.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Votre mot de passe est incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Vous avez dépassé le nombre maximal (10) de tentatives de connexion. Vous devez attendre 1 minute avant de réessayer.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Échec de la lecture du fichier des systèmes de fichiers (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Le coffre de votre clé USB est introuvable. Voulez-vous en créer un nouveau ?</translation>
    </message>
    <message>
        <source>Failure writing the filesystems file. Please try again.</source>
        <translation>Échec de l&apos;écriture du fichier des systèmes de fichiers. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d&apos;écrire la structure du coffre. Ce programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Indice du mot de passe</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Un coffre portant le nom indiqué existe déjà. Indiquez un autre nom de coffre et réessayez.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as the name of a vault. Please choose a folder with another name.</source>
        <translation>« %1 » ne peut pas servir de nom de coffre. Veuillez choisir un dossier portant un autre nom.</translation>
    </message>
    <message>
        <source>The selected folder already holds a vault. Use &quot;Add Existing Vault&quot; to add it.</source>
        <translation>Le dossier sélectionné contient déjà un coffre. Utilisez « Ajouter un coffre existant » pour l&apos;ajouter.</translation>
    </message>
    <message>
        <source>A vault cannot be made in the program&apos;s settings folder.</source>
        <translation>Impossible de créer un coffre dans le dossier des paramètres du programme.</translation>
    </message>
    <message>
        <source>The selected folder lies inside the vault &quot;%1&quot; or holds it. Please choose another folder.</source>
        <translation>Le dossier sélectionné se trouve dans le coffre « %1 » ou le contient. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Veuillez choisir l&apos;emplacement du nouveau coffre :</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>Le dossier « %1 » n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. The vault was not created.</source>
        <translation>Impossible d&apos;écrire la structure du coffre. Le coffre n&apos;a pas été créé.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written. The vault was not created.</source>
        <translation>Le fichier de clé du nouveau coffre n&apos;a pas pu être écrit. Le coffre n&apos;a pas été créé.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be written. The vault was not created.</source>
        <translation>La liste de vos coffres n&apos;a pas pu être écrite. Le coffre n&apos;a pas été créé.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Veuillez choisir le dossier de votre ou vos coffres existants :</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Le dossier sélectionné ne contient aucun coffre.</translation>
    </message>
    <message>
        <source>A vault with the same name already exists.</source>
        <translation>Un coffre portant le même nom existe déjà.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>Veuillez saisir un nouveau nom</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Saisissez votre mot de passe pour déverrouiller le coffre :</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Veuillez réessayer en saisissant un mot de passe</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read.</source>
        <translation>Le fichier de clé de ce coffre ne peut pas être lu.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Ce mot de passe n&apos;est pas celui de ce coffre. Voulez-vous réessayer ?</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read (err=%1).</source>
        <translation>L&apos;index de ce coffre ne peut pas être lu (err=%1).</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read.</source>
        <translation>L&apos;index de ce coffre ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Impossible d&apos;ajouter ce coffre. L&apos;erreur est : %1</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Votre mot de passe %1 a atteint sa date d&apos;expiration. Il est recommandé de changer souvent de mot de passe pour garantir le plus haut niveau de sécurité. Voulez-vous le changer maintenant ?</translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - Changer le mot de passe</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Le mot de passe actuel saisi n&apos;est pas valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Your password could not be changed, because the list of your vaults could not be written. Your current password stays valid.</source>
        <translation>Votre mot de passe n&apos;a pas pu être changé, car la liste de vos coffres n&apos;a pas pu être écrite. Votre mot de passe actuel reste valable.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Les fichiers sélectionnés ont été extraits vers : [%1]</translation>
    </message>
    <message>
        <source>Not all selected files could be extracted to: [%1]</source>
        <translation>Les fichiers sélectionnés n&apos;ont pas tous pu être extraits vers : [%1]</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Journalisation activée. Le fichier journal sera créé ici :
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>The temporary folder for opened files cannot be used:
%1</source>
        <translation>Le dossier temporaire des fichiers ouverts ne peut pas être utilisé :
%1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Voulez-vous vraiment retirer le coffre sélectionné ?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>L&apos;élément sélectionné n&apos;est pas un coffre.</translation>
    </message>
    <message>
        <source>The vault cannot be disconnected while files are being transferred.</source>
        <translation>Le coffre ne peut pas être déconnecté pendant un transfert de fichiers.</translation>
    </message>
    <message>
        <source>The key file of the vault %1 cannot be written, so the vault could not be added again later. It stays connected.</source>
        <translation>Le fichier de clé du coffre %1 ne peut pas être écrit ; le coffre ne pourrait donc pas être ajouté de nouveau plus tard. Il reste connecté.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>No valid installation of Vantrel detected. Would you like to register a device now?</source>
        <translation>Aucune installation valide de Vantrel n&apos;a été détectée. Voulez-vous enregistrer un périphérique maintenant ?</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Enregistrement</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Ce coffre n&apos;a pas pu être chargé : il se trouve peut-être sur un autre ordinateur, ou le fichier d&apos;origine du coffre a été supprimé manuellement.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Charger le coffre</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>L&apos;emplacement du coffre est accessible, mais le coffre n&apos;a pas pu être chargé. Voulez-vous essayer de réparer le coffre ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Ce coffre n&apos;a pas pu être chargé : il se trouve peut-être sur un autre ordinateur, ou le fichier d&apos;origine du coffre a été supprimé manuellement. L&apos;erreur est : %1</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: the private folder for opened files cannot be used.</source>
        <translation>Le fichier [%1] ne peut pas être ouvert : le dossier privé des fichiers ouverts ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>Ce fichier est déjà ouvert ou en cours d&apos;utilisation. L&apos;erreur est : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or a program launcher. Opening it starts it. Do you want to open it?</source>
        <translation>« %1 » est un programme ou un lanceur de programme. L&apos;ouvrir le démarre. Voulez-vous l&apos;ouvrir ?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened: the desktop&apos;s program for opening documents (xdg-open) could not be started.</source>
        <translation>Le document [%1] n&apos;a pas pu être ouvert : le programme du bureau servant à ouvrir les documents (xdg-open) n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Aucune application par défaut n&apos;est définie pour ouvrir le document [%1]</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop);;All files (*)</source>
        <translation>Fichiers d&apos;application (*.desktop);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The folder to add to is no longer available.</source>
        <translation>Le dossier de destination de l&apos;ajout n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Vous n&apos;avez aucun fichier de sauvegarde dans l&apos;emplacement de sauvegarde</translation>
    </message>
    <message>
        <source>The vault was restored, but the list of vaults could not be saved. It will be saved again shortly.</source>
        <translation>Le coffre a été restauré, mais la liste des coffres n&apos;a pas pu être enregistrée. Elle sera de nouveau enregistrée sous peu.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Il n&apos;y a rien à sauvegarder, car votre coffre ne contient aucune donnée.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Le coffre %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Sauvegarde en cours...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Sauvegarde terminée avec succès.</translation>
    </message>
    <message>
        <source>The backup was cancelled. Your older backups were kept.</source>
        <translation>La sauvegarde a été annulée. Vos sauvegardes précédentes ont été conservées.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed (is the disk full?). Your older backups were kept.</source>
        <translation>La sauvegarde du coffre %1 a échoué (le disque est-il plein ?). Vos sauvegardes précédentes ont été conservées.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be copied or cut because its name or the name of a folder above it holds the character |. Rename it first.</source>
        <translation>« %1 » ne peut pas être copié ni coupé, car son nom ou celui d&apos;un dossier parent contient le caractère |. Renommez-le d&apos;abord.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Un fichier portant le même nom existe déjà à cet emplacement. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Items can only be copied or moved between vaults that have the same password and encryption method. These items were left where they are:
%1</source>
        <translation>Les éléments ne peuvent être copiés ou déplacés qu&apos;entre des coffres ayant le même mot de passe et la même méthode de chiffrement. Ces éléments ont été laissés à leur place :
%1</translation>
    </message>
    <message>
        <source>These items could not be moved:
%1</source>
        <translation>Ces éléments n&apos;ont pas pu être déplacés :
%1</translation>
    </message>
    <message>
        <source>These items could not be copied:
%1</source>
        <translation>Ces éléments n&apos;ont pas pu être copiés :
%1</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Déplacement des éléments...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copie de l&apos;élément...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Déplacement de l&apos;élément...</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Voulez-vous vraiment supprimer le ou les éléments sélectionnés ?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Vous avez choisi de supprimer le coffre intitulé [%1]. Tous les fichiers de ce coffre seront également supprimés. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Veuillez saisir un nom pour votre nouveau dossier :                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Échec de la création du répertoire « %1 »</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Vous ne pouvez pas créer de dossier ici.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>Le dossier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Un dossier portant le nom indiqué existe déjà. Indiquez un autre nom de dossier et réessayez.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Voulez-vous vraiment retirer le dossier sélectionné ?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>L&apos;élément sélectionné n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Veuillez saisir un nouveau nom :                                        </translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Le nom de fichier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes.</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Un élément portant le nom indiqué existe déjà. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>L&apos;application ne peut pas renommer un fichier</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>Voulez-vous vraiment supprimer définitivement ce dossier ?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>Voulez-vous vraiment supprimer définitivement ce fichier ?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>Voulez-vous vraiment supprimer définitivement ces %1 éléments ?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be opened:
%2</source>
        <translation>Le coffre « %1 » n&apos;a pas pu être ouvert :
%2</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>L&apos;extension du nom de fichier va être modifiée. Voulez-vous vraiment le renommer ?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Veuillez choisir un dossier avec lequel synchroniser ce dossier :</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with %2.</source>
        <translation>Le dossier %1 est déjà synchronisé avec %2.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>Le partenaire de synchronisation n&apos;a pas pu être enregistré dans le dossier du coffre.</translation>
    </message>
    <message>
        <source>The vault %1 is not mounted as a drive.</source>
        <translation>Le coffre %1 n&apos;est pas monté comme lecteur.</translation>
    </message>
    <message>
        <source>The file manager could not be started.</source>
        <translation>Le gestionnaire de fichiers n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>The web browser could not be started. The support page is %1</source>
        <translation>Le navigateur web n&apos;a pas pu être démarré. La page d&apos;assistance est %1</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - À propos</translation>
    </message>
    <message>
        <source>Please wait until the current transfer of files has finished.</source>
        <translation>Veuillez attendre la fin du transfert de fichiers en cours.</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Recherche de mises à jour... veuillez patienter</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Nouvelle version disponible</translation>
    </message>
    <message>
        <source>%1 - Update Configuration</source>
        <translation>%1 - Configuration des mises à jour</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>Downloading the update...</source>
        <translation>Téléchargement de la mise à jour...</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>La vérification de la signature du téléchargement a échoué.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>La mise à jour de l&apos;application a échoué.</translation>
    </message>
    <message>
        <source>The update was downloaded and checked, but %1 is installed in a folder that it cannot change (&quot;%2&quot;). Please install the update with your system&apos;s software tools.</source>
        <translation>La mise à jour a été téléchargée et vérifiée, mais %1 est installé dans un dossier qu&apos;il ne peut pas modifier (« %2 »). Veuillez installer la mise à jour avec les outils logiciels de votre système.</translation>
    </message>
    <message>
        <source>The update has been installed. %1 will now close; start it again to use the new version.</source>
        <translation>La mise à jour a été installée. %1 va maintenant se fermer ; redémarrez-le pour utiliser la nouvelle version.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Choisir la langue]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mon coffre</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mon ordinateur</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barre d&apos;outils principale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nouveau coffre</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nouvelle clé USB</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Ajouter un coffre existant</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Déconnecter le coffre</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>Enregistrer les fichiers dans...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Déplacer vers le dossier...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Ajouter un partenaire de synchronisation</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Sauvegarder les données du coffre</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Restaurer les données du coffre</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>Obtenir de l&apos;aide en ligne</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Gestion des versions</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Afficher les versions précédentes</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Afficher dans le Finder</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Sauvegarder le coffre</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Retirer le dossier</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Ajouter un coffre ici</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Ajouter un fichier ou créer un dossier ici</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Clavier virtuel</translation>
    </message>
    <message>
        <source>The vault index is damaged.</source>
        <translation>L&apos;index du coffre est endommagé.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nom d&apos;élément en double.</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Oui </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Non </translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Déplacement de l&apos;élément...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copie de l&apos;élément...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Traitement des éléments...</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>New Flash Drive</source>
        <translation>Nouvelle clé USB</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Bienvenue dans l&apos;assistant de nouveau périphérique.

Cet assistant vous guidera dans la configuration d&apos;une nouvelle clé USB autonome.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Veuillez sélectionner une clé USB dans la liste ci-dessous </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID matériel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Vantrel is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Vantrel télécharge et copie des données pour rendre votre clé USB portable. Cette opération peut prendre plusieurs minutes</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Téléchargement des fichiers d&apos;installation</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copie des données sur la clé USB</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Périphérique configuré avec succès !

Vous pouvez maintenant fermer cet assistant et retirer le périphérique.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand alone flash drive.
</source>
        <translation>Bienvenue dans l&apos;assistant de nouveau périphérique.

Cet assistant vous guidera dans la configuration d&apos;une nouvelle clé USB autonome.
</translation>
    </message>
    <message>
        <source>Please drag a flash drive onto the area below:</source>
        <translation>Veuillez faire glisser une clé USB dans la zone ci-dessous :</translation>
    </message>
    <message>
        <source>This flash drive has already been set up for %1: it holds its settings. Nothing on the drive has been changed.</source>
        <translation>Cette clé USB a déjà été configurée pour %1 : elle contient ses paramètres. Rien n&apos;a été modifié sur la clé.</translation>
    </message>
    <message>
        <source>This flash drive already holds a vault in &quot;%1&quot;. It has been left as it is; use Add Existing Vault to open it.</source>
        <translation>Cette clé USB contient déjà un coffre dans « %1 ». Il a été laissé tel quel ; utilisez Ajouter un coffre existant pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>The download address of the portable program is not valid.</source>
        <translation>L&apos;adresse de téléchargement du programme portable n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>Le paquet téléchargé ne contient aucun programme à copier sur la clé USB.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive. Please make sure that the drive has enough free space and is not write-protected, then try again.

%1</source>
        <translation>Le programme portable n&apos;a pas pu être copié entièrement sur la clé USB. Veuillez vérifier que la clé dispose de suffisamment d&apos;espace libre et n&apos;est pas protégée en écriture, puis réessayez.

%1</translation>
    </message>
    <message>
        <source>The settings cannot be written to the flash drive. Please make sure that the drive can be written to, then try again.</source>
        <translation>Les paramètres ne peuvent pas être écrits sur la clé USB. Veuillez vérifier que la clé est accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>The vault could not be created on the flash drive.</source>
        <translation>Le coffre n&apos;a pas pu être créé sur la clé USB.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>La liste des coffres ne peut pas être enregistrée dans « %1 ». Veuillez vérifier que la clé est branchée et accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the folder can be written to, then try again.</source>
        <translation>La liste des coffres ne peut pas être enregistrée dans « %1 ». Veuillez vérifier que le dossier est accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>« %1 » contient déjà un coffre. Il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d&apos;écrire la structure du coffre. Ce programme ne peut pas continuer.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Délais</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Délai d&apos;inactivité de l&apos;application</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Délai en minutes :</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = délai désactivé</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Expiration du mot de passe</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Expiration en jours :</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmation de suppression de fichier</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Méthode de chiffrement préférée :</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bits</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bits</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 bits</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 bits</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Options de sauvegarde</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Emplacement de sauvegarde</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Données d&apos;application</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mes documents</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Conservation des sauvegardes</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Activer la conservation automatique des sauvegardes</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Nombre de sauvegardes à conserver :</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Options de montage</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Emplacement de montage</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>Cette option permet à l&apos;utilisateur de changer le mot de passe d&apos;un coffre en particulier.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Activer l&apos;option de mot de passe distinct par coffre</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>Startup on login</source>
        <translation>Démarrer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>réinitialiser le mot de passe mémorisé</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Vous devez redémarrer l&apos;application pour que ces modifications prennent effet</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;Veuillez attendre la fin de la sauvegarde avant de quitter ou d&apos;éjecter votre clé USB. Selon la quantité de données stockées dans votre coffre, la sauvegarde peut prendre jusqu&apos;à quelques minutes.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Sélectionnez un dossier de destination :</translation>
    </message>
</context>
<context>
    <name>QELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier en lecture %1
Erreur : %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture %1
Erreur : %2</translation>
    </message>
    <message>
        <source>The destination is a link</source>
        <translation>La destination est un lien</translation>
    </message>
</context>
<context>
    <name>QELFile</name>
    <message>
        <source>File without a container.</source>
        <translation>Fichier sans conteneur.</translation>
    </message>
    <message>
        <source>Invalid file name.</source>
        <translation>Nom de fichier non valide.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Encryption failed.</source>
        <translation>Le chiffrement a échoué.</translation>
    </message>
    <message>
        <source>Invalid Crypto Worker.</source>
        <translation>Module de chiffrement non valide.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>Le fichier chiffré n&apos;existe pas.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Le fichier [%1] est verrouillé.
Veuillez fermer l&apos;application qui verrouille ce fichier, puis réessayez.</translation>
    </message>
    <message>
        <source>Decryption failed.</source>
        <translation>Le déchiffrement a échoué.</translation>
    </message>
    <message>
        <source>Another file is being encrypted or decrypted.</source>
        <translation>Un autre fichier est en cours de chiffrement ou de déchiffrement.</translation>
    </message>
</context>
<context>
    <name>QELKey</name>
    <message>
        <source>The password contains characters that cannot be used in a password. Please use only letters, digits and signs of Western European languages.</source>
        <translation>Le mot de passe contient des caractères qui ne peuvent pas être utilisés dans un mot de passe. Veuillez utiliser uniquement des lettres, des chiffres et des signes des langues d&apos;Europe occidentale.</translation>
    </message>
</context>
<context>
    <name>QELProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Temps restant estimé : 0,00 minute</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Temps restant estimé :</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
</context>
<context>
    <name>QELRegister</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>· Welcome</source>
        <translation>· Bienvenue</translation>
    </message>
    <message>
        <source>. Choose device</source>
        <translation>. Choix du périphérique</translation>
    </message>
    <message>
        <source>· Create a password </source>
        <translation>· Création d&apos;un mot de passe </translation>
    </message>
    <message>
        <source>. Configuring</source>
        <translation>. Configuration</translation>
    </message>
    <message>
        <source>· Complete</source>
        <translation>· Terminé</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Contrat de licence utilisateur final de Vantrel&amp;#8482;&lt;/h3&gt;&lt;p&gt;Veuillez lire ces conditions avant d&apos;utiliser Vantrel&amp;#8482;. En cochant la case ci-dessous, vous les acceptez.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; est concédé sous licence, et non vendu. Vous pouvez l&apos;installer et l&apos;utiliser sur les ordinateurs et les clés USB que vous possédez ou contrôlez.&lt;/p&gt;&lt;p&gt;2. Vous êtes responsable de votre mot de passe principal. Sans lui, les fichiers d&apos;un coffre ne peuvent pas être récupérés : notez-le en lieu sûr et conservez des sauvegardes de vos coffres.&lt;/p&gt;&lt;p&gt;3. Vous ne pouvez pas décompiler, revendre ni redistribuer le programme, sauf dans la mesure permise par la loi.&lt;/p&gt;&lt;p&gt;4. Le programme est fourni &amp;quot;en l&amp;#39;état&amp;quot;, sans garantie d&amp;#39;aucune sorte. L&amp;#39;éditeur n&amp;#39;est pas responsable des pertes de données ni des dommages résultant de son utilisation.&lt;/p&gt;&lt;p&gt;5. Le programme peut contacter le service de mise à jour de l&amp;#39;éditeur pour rechercher de nouvelles versions. Aucun contenu de fichier ni aucun mot de passe n&amp;#39;est envoyé.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>J&apos;accepte les termes de la licence</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Welcome to Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Thank you for choosing Vantrel&amp;#8482; data protection software, the smart way to protect your private digitall files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Bienvenue dans Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Merci d&apos;avoir choisi le logiciel de protection des données Vantrel&amp;#8482;, la solution intelligente pour protéger vos fichiers numériques privés.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Installer sur cet ordinateur</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>nom d&apos;hôte :</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Installer sur cette clé USB</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below</source>
        <translation>Veuillez sélectionner une clé USB dans la liste ci-dessous</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID matériel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Create Password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Créer un mot de passe&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Créez votre mot de passe :</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirmez votre mot de passe :</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indice du mot de passe : (facultatif)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vous pouvez saisir ici un indice pour vous aider à vous souvenir de votre mot de passe.&lt;/p&gt;&lt;p&gt;L&apos;indice est conservé sur cet ordinateur sans protection : il ne doit donc jamais révéler votre mot de passe.&lt;/p&gt;&lt;p&gt;Exemple : pour le mot de passe &lt;b&gt;pondLisbon&lt;/b&gt;, l&apos;indice pourrait être &lt;b&gt;eau&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustesse du mot de passe :</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilisez plus de 6 caractères</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilisez des majuscules et des minuscules</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilisez des chiffres et des lettres</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilisez des caractères spéciaux (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Configuration terminée</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Your vault and settings are ready on the flash drive. The portable program was not copied onto the drive: open the drive&apos;s vault with Vantrel on this computer.</source>
        <translation>Votre coffre et vos paramètres sont prêts sur la clé USB. Le programme portable n&apos;a pas été copié sur la clé : ouvrez le coffre de la clé avec Vantrel sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d&apos;écrire la structure du coffre. Ce programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>La liste des coffres ne peut pas être enregistrée dans « %1 ». Veuillez vérifier que la clé est branchée et accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Saisissez votre mot de passe pour déverrouiller le coffre :</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Ce mot de passe n&apos;est pas celui de ce coffre. Voulez-vous réessayer ?</translation>
    </message>
    <message>
        <source>The vault in &quot;%1&quot; cannot be opened.</source>
        <translation>Le coffre situé dans « %1 » ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Un coffre existe déjà sur votre ordinateur. Voulez-vous utiliser ce coffre ?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Un coffre existe déjà sur la clé USB. Voulez-vous utiliser ce coffre ?</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>Votre mot de passe doit comporter au moins six caractères. Veuillez vérifier qu&apos;il est correctement saisi.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>Vos mots de passe ne correspondent pas. Veuillez vérifier qu&apos;ils sont tous deux correctement saisis.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>« %1 » contient déjà un coffre. Il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Please make sure that the folder can be written to, then try again.</source>
        <translation>Le fichier de paramètres ne peut pas être écrit. Veuillez vérifier que le dossier est accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>Le paquet téléchargé ne contient aucun programme à copier sur la clé USB.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive:
%1</source>
        <translation>Le programme portable n&apos;a pas pu être copié entièrement sur la clé USB :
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
        <translation>Progression de la synchronisation :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisation</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Vérification de la suppression de fichiers</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Le fichier indiqué ci-dessous sera supprimé définitivement. Voulez-vous continuer ?
Si vous continuez, vous ne pourrez pas récupérer ce fichier.

 %1</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Réparation terminée avec succès.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Synchronisation terminée avec succès.</translation>
    </message>
    <message>
        <source>Synchronization finished with problems:

%1</source>
        <translation>La synchronisation s&apos;est terminée avec des problèmes :

%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Ne pas supprimer</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Mémoriser mon choix et ne plus demander</translation>
    </message>
</context>
<context>
    <name>QELTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>Terminé !</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>En cours</translation>
    </message>
</context>
<context>
    <name>QELView</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>QelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Type de chiffrement :</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Nombre total de fichiers :</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espace de stockage total :</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Chemin physique complet :</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Définir le mot de passe du coffre</translation>
    </message>
    <message>
        <source>Repair vault </source>
        <translation>Réparer le coffre </translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Partenaires de synchronisation :</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Dossier local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Dossier du coffre</translation>
    </message>
    <message>
        <source>Add a folder to synchronise with</source>
        <translation>Ajouter un dossier avec lequel synchroniser</translation>
    </message>
    <message>
        <source>Remove the selected peer</source>
        <translation>Retirer le partenaire sélectionné</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Veuillez choisir un dossier avec lequel synchroniser :</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with this vault.</source>
        <translation>Le dossier %1 est déjà synchronisé avec ce coffre.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>Le partenaire de synchronisation n&apos;a pas pu être enregistré dans le dossier du coffre.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be removed.</source>
        <translation>Le partenaire de synchronisation n&apos;a pas pu être retiré.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Veuillez saisir un nouveau mot de passe pour chiffrer la clé :</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Veuillez réessayer en saisissant un mot de passe</translation>
    </message>
    <message>
        <source>The password must not begin or end with a blank. Please try again.</source>
        <translation>Le mot de passe ne doit ni commencer ni se terminer par un espace. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Please enter the new password again:</source>
        <translation>Veuillez saisir de nouveau le nouveau mot de passe :</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>Le mot de passe du coffre n&apos;a pas pu être défini.</translation>
    </message>
    <message>
        <source>The vault password could not be stored in the vault&apos;s folder. The previous one still applies.</source>
        <translation>Le mot de passe du coffre n&apos;a pas pu être enregistré dans le dossier du coffre. Le mot de passe précédent reste en vigueur.</translation>
    </message>
    <message>
        <source>The vault password was set.</source>
        <translation>Le mot de passe du coffre a été défini.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progression de la réparation</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Lancer la réparation du fichier d&apos;index</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bienvenue dans l&apos;assistant de restauration.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Cet assistant vous guidera dans la restauration des données actuelles à partir d&apos;une sauvegarde précédente.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Veuillez choisir l&apos;emplacement à restaurer à partir du fichier de sauvegarde, puis cliquez sur « Suivant » pour continuer.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veuillez sélectionner la sauvegarde à restaurer, puis cliquez sur « Suivant » pour continuer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Ancienneté</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La clé de chiffrement de la sauvegarde sélectionnée n&apos;est pas disponible. &lt;/p&gt;&lt;p&gt;Une copie de la clé figure dans la sauvegarde, mais elle est protégée par un mot de passe.&lt;/p&gt;&lt;p&gt;Veuillez saisir le mot de passe utilisé au moment de la sauvegarde, puis cliquez sur « Suivant » pour continuer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mot de passe :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vous avez saisi un mot de passe incorrect. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veuillez revenir en arrière et réessayer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;En cliquant sur « Restaurer », vous remplacerez toutes les données du coffre sélectionné par celles de la sauvegarde.&lt;/p&gt;&lt;p&gt;Cliquez sur « Précédent » si des modifications sont nécessaires avant de continuer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restauration des données de sauvegarde.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aucun autre fichier de sauvegarde n&apos;est disponible.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Données restaurées avec succès !&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Vous pouvez maintenant fermer cet assistant et accéder aux données restaurées.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - Assistant de restauration</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Sélectionnez le coffre à restaurer</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Autre coffre non répertorié</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Il y a %1 jours</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Sélectionnez ci-dessous un fichier à restaurer :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Restaurer </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (révision %2) </translation>
    </message>
    <message>
        <source>The vault file is a link.</source>
        <translation>Le fichier du coffre est un lien.</translation>
    </message>
    <message>
        <source>The revision could not be read whole.</source>
        <translation>La révision n&apos;a pas pu être lue entièrement.</translation>
    </message>
    <message>
        <source>The previous version could not be restored; the file is unchanged.</source>
        <translation>La version précédente n&apos;a pas pu être restaurée ; le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The vault&apos;s index could not be saved.</source>
        <translation>L&apos;index du coffre n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Vantrel - New Version Available</source>
        <translation>Vantrel - Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Vantrel - Updates configuration</source>
        <translation>Vantrel - Configuration des mises à jour</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>À quelle fréquence voulez-vous rechercher des mises à jour ?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Une fois par semaine</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Toutes les deux semaines</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Une fois par mois</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Rechercher des mises à jour maintenant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Merci d&apos;utiliser %1
Vous utilisez %1 %2. Aucune mise à jour n&apos;est disponible pour le moment.
Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Nouvelle version disponible</translation>
    </message>
    <message>
        <source>%1 could not check for updates. Please make sure that you are connected to the internet and try again later.</source>
        <translation>%1 n&apos;a pas pu rechercher de mises à jour. Veuillez vérifier que vous êtes connecté à Internet et réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>The download address &quot;%1&quot; is not a secure (https) address.</source>
        <translation>L&apos;adresse de téléchargement « %1 » n&apos;est pas une adresse sécurisée (https).</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>The signature of the download is too large.</source>
        <translation>La signature du téléchargement est trop volumineuse.</translation>
    </message>
    <message>
        <source>The download is larger than an update can be.</source>
        <translation>Le téléchargement est plus volumineux que ne peut l&apos;être une mise à jour.</translation>
    </message>
    <message>
        <source>The download was redirected to an address that is not secure.</source>
        <translation>Le téléchargement a été redirigé vers une adresse non sécurisée.</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>Le téléchargement a été redirigé trop de fois.</translation>
    </message>
</context>
<context>
    <name>UpdateInstaller</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>La vérification de la signature du téléchargement a échoué.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Échec du processus d&apos;installation.</translation>
    </message>
    <message>
        <source>The update holds a link, which is never installed: &quot;%1&quot;</source>
        <translation>La mise à jour contient un lien, qui n&apos;est jamais installé : « %1 »</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>Impossible de lire « %1 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the way of the update.</source>
        <translation>« %1 » fait obstacle à la mise à jour.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>Impossible de remplacer « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Lancer la synchronisation des fichiers maintenant.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Il y a %1 fichier(s) à synchroniser.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>Les informations de gestion des versions sont à jour.</translation>
    </message>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>La gestion des versions doit mettre à jour les informations de %1 fichier(s).</translation>
    </message>
</context>
<context>
    <name>VTLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Créer un mot de passe</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Créez votre mot de passe :</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirmez votre mot de passe :</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indice du mot de passe : (facultatif)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vous pouvez saisir ici un indice pour vous aider à vous souvenir de votre mot de passe.&lt;/p&gt;&lt;p&gt;L&apos;indice est conservé sur cet ordinateur sans protection : il ne doit donc jamais révéler votre mot de passe.&lt;/p&gt;&lt;p&gt;Exemple : pour le mot de passe &lt;b&gt;pondLisbon&lt;/b&gt;, l&apos;indice pourrait être &lt;b&gt;eau&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustesse du mot de passe :</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recommandations pour le mot de passe :</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilisez plus de 6 caractères</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilisez des majuscules et des minuscules</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilisez des chiffres et des lettres</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilisez des caractères spéciaux (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Le coffre n&apos;a pas de dossier.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of the file system.</source>
        <translation>Le dossier %1 est la racine du système de fichiers.</translation>
    </message>
    <message>
        <source>The folder %1 is your home folder.</source>
        <translation>Le dossier %1 est votre dossier personnel.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of a drive.</source>
        <translation>Le dossier %1 est la racine d&apos;un lecteur.</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>The repair was cancelled. Nothing was changed.</source>
        <translation>La réparation a été annulée. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder could not be read completely. Nothing was changed.</source>
        <translation>Le dossier du coffre n&apos;a pas pu être lu entièrement. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>No encrypted files were found in the vault&apos;s folder. Nothing was changed.</source>
        <translation>Aucun fichier chiffré n&apos;a été trouvé dans le dossier du coffre. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The vault is in use. Please try again later. Nothing was changed.</source>
        <translation>Le coffre est en cours d&apos;utilisation. Veuillez réessayer plus tard. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The previous index was kept.</source>
        <translation>L&apos;index réparé n&apos;a pas pu être enregistré. L&apos;index précédent a été conservé.</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be written to. Nothing was changed.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The restore was cancelled. Nothing was changed.</source>
        <translation>La restauration a été annulée. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely (is the disk full?). Nothing was changed.</source>
        <translation>La sauvegarde n&apos;a pas pu être copiée entièrement (le disque est-il plein ?). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The key of this backup does not open the vault index it holds. Nothing was changed.</source>
        <translation>La clé de cette sauvegarde n&apos;ouvre pas l&apos;index de coffre qu&apos;elle contient. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The vault index in this backup is missing or damaged. Nothing was changed.</source>
        <translation>L&apos;index de coffre de cette sauvegarde est manquant ou endommagé. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>This vault is no longer in your vault list.</source>
        <translation>Ce coffre ne figure plus dans votre liste de coffres.</translation>
    </message>
    <message>
        <source>The folder of vault %1 cannot be found. Connect the drive that holds it and try again.</source>
        <translation>Le dossier du coffre %1 est introuvable. Branchez le lecteur qui le contient et réessayez.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced (is it in use?). Nothing was changed.</source>
        <translation>Le dossier du coffre %1 n&apos;a pas pu être remplacé (est-il en cours d&apos;utilisation ?). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced. Nothing was changed.</source>
        <translation>Le dossier du coffre %1 n&apos;a pas pu être remplacé. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1). Your vault was left as it was.</source>
        <translation>Le coffre restauré n&apos;a pas pu être ouvert (%1). Votre coffre a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The vault was restored, but its index could not be saved.</source>
        <translation>Le coffre a été restauré, mais son index n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>This backup holds no readable vault version file.</source>
        <translation>Cette sauvegarde ne contient aucun fichier de version de coffre lisible.</translation>
    </message>
    <message>
        <source>This vault is already in your vault list: choose it by its name to restore it.</source>
        <translation>Ce coffre figure déjà dans votre liste de coffres : choisissez-le par son nom pour le restaurer.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Veuillez choisir le dossier dans lequel vous voulez enregistrer le coffre.</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty. Please choose another folder.</source>
        <translation>Le dossier %1 existe déjà et n&apos;est pas vide. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1).</source>
        <translation>Le coffre restauré n&apos;a pas pu être ouvert (%1).</translation>
    </message>
</context>
<context>
    <name>VaultStatus</name>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, protection du coffre : %1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1 % utilisé)</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1 éléments)</translation>
    </message>
    <message>
        <source> (1 item)</source>
        <translation> (1 élément)</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Pavé virtuel</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Afficher en clair</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Niveau de sécurité</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>dravik_eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Contrat de licence utilisateur final</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik End User License Agreement&lt;/h3&gt;&lt;p&gt;This agreement covers the Dravik USB flash drive and the software supplied with it.&lt;/p&gt;&lt;p&gt;1. You may use the supplied software with the Dravik flash drive that it came with.&lt;/p&gt;&lt;p&gt;2. Dravik gives no warranty for the software beyond what the law requires, and is not liable for any loss of data.&lt;/p&gt;&lt;p&gt;3. Keep your password safe: files protected with it cannot be recovered without it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Contrat de licence utilisateur final Dravik&lt;/h3&gt;&lt;p&gt;Ce contrat couvre la clé USB Dravik et le logiciel fourni avec elle.&lt;/p&gt;&lt;p&gt;1. Vous pouvez utiliser le logiciel fourni avec la clé USB Dravik avec laquelle il a été livré.&lt;/p&gt;&lt;p&gt;2. Dravik n&apos;offre aucune garantie pour le logiciel au-delà de ce que la loi exige et n&apos;est pas responsable des pertes de données.&lt;/p&gt;&lt;p&gt;3. Conservez votre mot de passe en lieu sûr : les fichiers protégés par celui-ci ne peuvent pas être récupérés sans lui.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>J&apos;accepte les termes de la licence</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Vantrel&amp;#8482; software for Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The Vantrel&amp;#8482; software on this drive is licensed to you under the Vantrel&amp;#8482; End User License Agreement, supplied with it as part of the Dravik edition.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Logiciel Vantrel&amp;#8482; pour Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Le logiciel Vantrel&amp;#8482; présent sur cette clé vous est concédé sous licence selon les termes du Contrat de licence utilisateur final de Vantrel&amp;#8482;, fourni avec lui dans le cadre de l&apos;édition Dravik.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>dravik_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protection des données</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 façons de protéger vos fichiers</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Glissez-déposez des fichiers sur l&apos;écran principal</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copiez-collez des fichiers sur l&apos;écran principal</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Cliquez sur le bouton « Ajouter des fichiers » pour parcourir et ajouter des fichiers</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Utilisez la sauvegarde des données pour protéger vos données contre la perte</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Contrat de licence utilisateur final</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Contrat de licence utilisateur final de Vantrel&amp;#8482;&lt;/h3&gt;&lt;p&gt;Veuillez lire ces conditions avant d&apos;utiliser Vantrel&amp;#8482;. En cochant la case ci-dessous, vous les acceptez.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; est concédé sous licence, et non vendu. Vous pouvez l&apos;installer et l&apos;utiliser sur les ordinateurs et les clés USB que vous possédez ou contrôlez.&lt;/p&gt;&lt;p&gt;2. Vous êtes responsable de votre mot de passe principal. Sans lui, les fichiers d&apos;un coffre ne peuvent pas être récupérés : notez-le en lieu sûr et conservez des sauvegardes de vos coffres.&lt;/p&gt;&lt;p&gt;3. Vous ne pouvez pas décompiler, revendre ni redistribuer le programme, sauf dans la mesure permise par la loi.&lt;/p&gt;&lt;p&gt;4. Le programme est fourni &amp;quot;en l&amp;#39;état&amp;quot;, sans garantie d&amp;#39;aucune sorte. L&amp;#39;éditeur n&amp;#39;est pas responsable des pertes de données ni des dommages résultant de son utilisation.&lt;/p&gt;&lt;p&gt;5. Le programme peut contacter le service de mise à jour de l&amp;#39;éditeur pour rechercher de nouvelles versions. Aucun contenu de fichier ni aucun mot de passe n&amp;#39;est envoyé.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>J&apos;accepte les termes de la licence</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
</TS>
