<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de licencia de software</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Tamaño actual</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Última copia</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 - Backup data</source>
        <translation>%1 - Copia de seguridad de datos</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Hace %1 días</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Justo ahora</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
    <message>
        <source>The backup was cancelled. Vaults backed up: %1.</source>
        <translation>Se ha cancelado la copia de seguridad. Bóvedas copiadas: %1.</translation>
    </message>
    <message>
        <source>The backup of these vaults failed: %1. Their older backups were kept.</source>
        <translation>Ha fallado la copia de seguridad de estas bóvedas: %1. Se han conservado sus copias anteriores.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>La copia de seguridad ha finalizado correctamente.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Introduzca su contraseña actual:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Introduzca su nueva contraseña:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>Confirme su nueva contraseña:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Pista de contraseña: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;You can type a password hint here, to help you remember your password. &lt;/p&gt;&lt;p&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/p&gt;&lt;p&gt;enough that nobody can guess your password. &lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;riverOtters&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;Aquí puede escribir una pista que le ayude a recordar su contraseña. &lt;/p&gt;&lt;p&gt;Elija una palabra o frase lo bastante clara para recordársela, pero lo bastante &lt;/p&gt;&lt;p&gt;vaga para que nadie pueda adivinar su contraseña. &lt;/p&gt;&lt;p&gt;Ejemplo: para la contraseña &lt;b&gt;riverOtters&lt;/b&gt; la pista podría ser &lt;b&gt;agua&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Seguridad de la contraseña:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recomendaciones para la contraseña:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Use más de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números y caracteres alfanuméricos</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiales (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint must not contain the password. Please choose another hint.</source>
        <translation>La pista no debe contener la contraseña. Elija otra pista.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>¿Seguro que desea eliminar el archivo?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>No volver a preguntar.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Copiar archivo</translation>
    </message>
    <message>
        <source>Copying File &apos;%1&apos;</source>
        <translation>Copiando el archivo «%1»</translation>
    </message>
</context>
<context>
    <name>DravikRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;Tranquilidad en el mundo digital de hoy&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;The latest encryption technology now keeps your files in &lt;span style=&quot;color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;. Nobody can reach your private documents, photos or other files if your Dravik USB flash drive is lost or falls into the wrong hands.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;You can back your data up at any time with the included Backup utility.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;La tecnología de cifrado más reciente guarda ahora sus archivos en un &lt;span style=&quot;color:#00aa00;&quot;&gt;almacenamiento seguro&lt;/span&gt;. Nadie podrá acceder a sus documentos privados, fotos u otros archivos si pierde su unidad flash USB Dravik o cae en malas manos.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;Puede hacer una copia de seguridad de sus datos en cualquier momento con la utilidad de copia de seguridad incluida.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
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
        <translation>No es un archivo normal</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 for vault drives cannot be used.</source>
        <translation>No se puede usar la carpeta %1 para las unidades de las bóvedas.</translation>
    </message>
    <message>
        <source>No folder for the drive of %1.</source>
        <translation>No hay ninguna carpeta para la unidad de %1.</translation>
    </message>
    <message>
        <source>FUSE is not available (%1)</source>
        <translation>FUSE no está disponible (%1)</translation>
    </message>
    <message>
        <source>fusermount3 is not installed (package fuse3)</source>
        <translation>fusermount3 no está instalado (paquete fuse3)</translation>
    </message>
    <message>
        <source>FUSE could not start</source>
        <translation>No se ha podido iniciar FUSE</translation>
    </message>
    <message>
        <source>FUSE could not mount %1</source>
        <translation>FUSE no ha podido montar %1</translation>
    </message>
    <message>
        <source>the NFS mount failed (%1)</source>
        <translation>ha fallado el montaje NFS (%1)</translation>
    </message>
    <message>
        <source>The vault %1 cannot be shown as a drive: %2. The vault stays open in this window.</source>
        <translation>La bóveda %1 no se puede mostrar como unidad: %2. La bóveda sigue abierta en esta ventana.</translation>
    </message>
    <message>
        <source>only the administrator may mount NFS</source>
        <translation>solo el administrador puede montar NFS</translation>
    </message>
    <message>
        <source>the NFS client is not installed</source>
        <translation>el cliente NFS no está instalado</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are sent over https only</source>
        <translation>Las credenciales solo se envían por https</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Se ha agotado el tiempo de espera de la conexión con el servidor remoto</translation>
    </message>
    <message>
        <source>The reply is larger than expected</source>
        <translation>La respuesta es más grande de lo esperado</translation>
    </message>
</context>
<context>
    <name>LocalDrop</name>
    <message>
        <source>Moving file...</source>
        <translation>Moviendo archivo...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Copiando archivo...</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>Descifrando elemento...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmar eliminación de archivo</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Elija una carpeta en la que extraer los archivos:</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Seleccionar archivos para cifrar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>No se pueden añadir archivos aquí.</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>¿Desea eliminar por completo los archivos originales de su ordenador?</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>Va a borrar de forma segura los archivos originales de su ordenador. No podrá recuperarlos una vez eliminados. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Copiando archivo...</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exist. Would you like to replace the existing file?</source>
        <translation>El archivo «%1» ya existe. ¿Desea reemplazar el archivo existente?</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>Copiar carpeta...</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is exisitng. Would you like to replace the existing folder?</source>
        <translation>La carpeta «%1» ya existe. ¿Desea reemplazar la carpeta existente?</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1. It will be saved again shortly.</source>
        <translation>No se ha podido guardar la lista de bóvedas en %1. Se volverá a guardar en breve.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. It will be saved again shortly.</source>
        <translation>No se ha podido guardar la bóveda %1. Se volverá a guardar en breve.</translation>
    </message>
    <message>
        <source>The folder of the vault %1 cannot be reached. The change is kept and saved once the vault&apos;s drive is back.</source>
        <translation>No se puede acceder a la carpeta de la bóveda %1. El cambio se conserva y se guardará cuando vuelva a estar disponible la unidad de la bóveda.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 no puede continuar porque se ha extraído la unidad USB utilizada. Haga clic en Aceptar para salir de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n vault(s) could not be loaded from the drive that was attached.</source>
        <translation>
            <numerusform>No se ha podido cargar %n bóveda de la unidad conectada.</numerusform>
            <numerusform>No se han podido cargar %n bóvedas de la unidad conectada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>La contraseña no es correcta. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Ha superado el número máximo (10) de intentos de inicio de sesión. Debe esperar 1 minuto antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Error al leer el archivo de sistemas de archivos (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Falta la bóveda de su unidad flash. ¿Desea crear una nueva?</translation>
    </message>
    <message>
        <source>Failure writing the filesystems file. Please try again.</source>
        <translation>Error al escribir el archivo de sistemas de archivos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la bóveda. El programa no puede continuar.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Pista de contraseña</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Ya existe una bóveda con el nombre indicado. Indique otro nombre de bóveda e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as the name of a vault. Please choose a folder with another name.</source>
        <translation>«%1» no se puede usar como nombre de bóveda. Elija una carpeta con otro nombre.</translation>
    </message>
    <message>
        <source>The selected folder already holds a vault. Use &quot;Add Existing Vault&quot; to add it.</source>
        <translation>La carpeta seleccionada ya contiene una bóveda. Use «Añadir bóveda existente» para añadirla.</translation>
    </message>
    <message>
        <source>A vault cannot be made in the program&apos;s settings folder.</source>
        <translation>No se puede crear una bóveda en la carpeta de configuración del programa.</translation>
    </message>
    <message>
        <source>The selected folder lies inside the vault &quot;%1&quot; or holds it. Please choose another folder.</source>
        <translation>La carpeta seleccionada está dentro de la bóveda «%1» o la contiene. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Seleccione una ubicación para la nueva bóveda:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>No se ha podido crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>Unable to write vault structure. The vault was not created.</source>
        <translation>No se puede escribir la estructura de la bóveda. No se ha creado la bóveda.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written. The vault was not created.</source>
        <translation>No se ha podido escribir el archivo de clave de la nueva bóveda. No se ha creado la bóveda.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be written. The vault was not created.</source>
        <translation>No se ha podido escribir la lista de sus bóvedas. No se ha creado la bóveda.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Elija la carpeta de sus bóvedas existentes:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>La carpeta seleccionada no contiene ninguna bóveda.</translation>
    </message>
    <message>
        <source>A vault with the same name already exists.</source>
        <translation>Ya existe una bóveda con el mismo nombre.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>Introduzca un nombre nuevo</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Introduzca su contraseña para desbloquear la bóveda:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Inténtelo de nuevo e introduzca una contraseña</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read.</source>
        <translation>No se puede leer el archivo de clave de esta bóveda.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>La contraseña no es correcta para esta bóveda. ¿Desea intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read (err=%1).</source>
        <translation>No se puede leer el índice de esta bóveda (err=%1).</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read.</source>
        <translation>No se puede leer el índice de esta bóveda.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>No se puede añadir esta bóveda. El error es: %1</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Su contraseña de %1 ha alcanzado su fecha de caducidad. Se recomienda cambiar la contraseña con frecuencia para garantizar el máximo nivel de seguridad. ¿Desea cambiarla ahora?</translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - Cambiar contraseña</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>La contraseña actual introducida no es válida. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Your password could not be changed, because the list of your vaults could not be written. Your current password stays valid.</source>
        <translation>No se ha podido cambiar la contraseña porque no se ha podido escribir la lista de sus bóvedas. Su contraseña actual sigue siendo válida.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Los archivos seleccionados se han extraído en: [%1]</translation>
    </message>
    <message>
        <source>Not all selected files could be extracted to: [%1]</source>
        <translation>No se han podido extraer todos los archivos seleccionados en: [%1]</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registro activado. El archivo de registro se creará aquí:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 ya se está ejecutando.</translation>
    </message>
    <message>
        <source>The temporary folder for opened files cannot be used:
%1</source>
        <translation>No se puede usar la carpeta temporal para los archivos abiertos:
%1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>¿Seguro que desea quitar la bóveda seleccionada?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>El elemento seleccionado no es una bóveda.</translation>
    </message>
    <message>
        <source>The vault cannot be disconnected while files are being transferred.</source>
        <translation>No se puede desconectar la bóveda mientras se transfieren archivos.</translation>
    </message>
    <message>
        <source>The key file of the vault %1 cannot be written, so the vault could not be added again later. It stays connected.</source>
        <translation>No se puede escribir el archivo de clave de la bóveda %1, por lo que no se podría volver a añadir más adelante. Sigue conectada.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Cómo empezar</translation>
    </message>
    <message>
        <source>No valid installation of Vantrel detected. Would you like to register a device now?</source>
        <translation>No se ha detectado ninguna instalación válida de Vantrel. ¿Desea registrar un dispositivo ahora?</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Registro</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>No se ha podido cargar esta bóveda; puede que esté en otro ordenador o que se haya eliminado manualmente el archivo original de la bóveda.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Cargar bóveda</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Se puede acceder a la ubicación de la bóveda, pero no se ha podido cargar la bóveda. ¿Desea intentar repararla?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>No se ha podido cargar esta bóveda; puede que esté en otro ordenador o que se haya eliminado manualmente el archivo original de la bóveda. El error es: %1</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: the private folder for opened files cannot be used.</source>
        <translation>No se puede abrir el archivo [%1]: no se puede usar la carpeta privada para los archivos abiertos.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>Este archivo ya está abierto o en uso. El error es: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or a program launcher. Opening it starts it. Do you want to open it?</source>
        <translation>«%1» es un programa o un lanzador de programas. Al abrirlo, se inicia. ¿Desea abrirlo?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened: the desktop&apos;s program for opening documents (xdg-open) could not be started.</source>
        <translation>No se ha podido abrir el documento [%1]: no se ha podido iniciar el programa del escritorio para abrir documentos (xdg-open).</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>No hay ninguna aplicación predeterminada para abrir el documento [%1]</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop);;All files (*)</source>
        <translation>Archivos de aplicación (*.desktop);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The folder to add to is no longer available.</source>
        <translation>La carpeta de destino ya no está disponible.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>No hay ningún archivo de copia de seguridad en la ubicación de copias de seguridad</translation>
    </message>
    <message>
        <source>The vault was restored, but the list of vaults could not be saved. It will be saved again shortly.</source>
        <translation>Se ha restaurado la bóveda, pero no se ha podido guardar la lista de bóvedas. Se volverá a guardar en breve.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>No hay nada que copiar, ya que la bóveda no contiene datos.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>La bóveda %1 no existe.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Creando copia de seguridad...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>La copia de seguridad ha finalizado correctamente.</translation>
    </message>
    <message>
        <source>The backup was cancelled. Your older backups were kept.</source>
        <translation>Se ha cancelado la copia de seguridad. Se han conservado sus copias anteriores.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed (is the disk full?). Your older backups were kept.</source>
        <translation>Ha fallado la copia de seguridad de la bóveda %1 (¿está lleno el disco?). Se han conservado sus copias anteriores.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be copied or cut because its name or the name of a folder above it holds the character |. Rename it first.</source>
        <translation>«%1» no se puede copiar ni cortar porque su nombre o el de una carpeta superior contiene el carácter |. Cámbiele el nombre primero.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Ya hay un archivo con el mismo nombre en esta ubicación. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Items can only be copied or moved between vaults that have the same password and encryption method. These items were left where they are:
%1</source>
        <translation>Solo se pueden copiar o mover elementos entre bóvedas que tengan la misma contraseña y el mismo método de cifrado. Estos elementos se han dejado donde estaban:
%1</translation>
    </message>
    <message>
        <source>These items could not be moved:
%1</source>
        <translation>No se han podido mover estos elementos:
%1</translation>
    </message>
    <message>
        <source>These items could not be copied:
%1</source>
        <translation>No se han podido copiar estos elementos:
%1</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Moviendo elementos...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copiando elemento...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Moviendo elemento...</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>¿Seguro que desea eliminar los elementos seleccionados?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Ha elegido eliminar la bóveda [%1]. También se eliminarán todos los archivos de esta bóveda. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Introduzca un nombre para la nueva carpeta:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>No se ha podido crear el directorio «%1»</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>No se puede crear una carpeta aquí.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>La carpeta %1 contiene caracteres que no se admiten en todas las plataformas.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Ya existe una carpeta con el nombre indicado. Indique otro nombre de carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>¿Seguro que desea quitar la carpeta seleccionada?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>El elemento seleccionado no es una carpeta.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Introduzca un nombre nuevo:                                        </translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>El nombre de archivo %1 contiene caracteres que no se admiten en todas las plataformas.</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Ya existe un elemento con el nombre indicado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>La aplicación no puede cambiar el nombre de un archivo</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>¿Seguro que desea eliminar esta carpeta de forma permanente?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>¿Seguro que desea eliminar este archivo de forma permanente?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>¿Seguro que desea eliminar estos %1 elementos de forma permanente?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be opened:
%2</source>
        <translation>No se ha podido abrir la bóveda «%1»:
%2</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Se va a cambiar la extensión del nombre de archivo. ¿Seguro que desea cambiar el nombre?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Elija una carpeta con la que sincronizar esta carpeta:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with %2.</source>
        <translation>La carpeta %1 ya está sincronizada con %2.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>No se ha podido guardar el par de sincronización en la carpeta de la bóveda.</translation>
    </message>
    <message>
        <source>The vault %1 is not mounted as a drive.</source>
        <translation>La bóveda %1 no está montada como unidad.</translation>
    </message>
    <message>
        <source>The file manager could not be started.</source>
        <translation>No se ha podido iniciar el gestor de archivos.</translation>
    </message>
    <message>
        <source>The web browser could not be started. The support page is %1</source>
        <translation>No se ha podido iniciar el navegador web. La página de asistencia es %1</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Acerca de</translation>
    </message>
    <message>
        <source>Please wait until the current transfer of files has finished.</source>
        <translation>Espere a que termine la transferencia de archivos en curso.</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Buscando actualizaciones... espere</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Nueva versión disponible</translation>
    </message>
    <message>
        <source>%1 - Update Configuration</source>
        <translation>%1 - Configuración de actualizaciones</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Downloading the update...</source>
        <translation>Descargando la actualización...</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Ha fallado la firma de la descarga.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>La aplicación no se ha podido actualizar.</translation>
    </message>
    <message>
        <source>The update was downloaded and checked, but %1 is installed in a folder that it cannot change (&quot;%2&quot;). Please install the update with your system&apos;s software tools.</source>
        <translation>La actualización se ha descargado y comprobado, pero %1 está instalado en una carpeta que no puede modificar («%2»). Instale la actualización con las herramientas de software de su sistema.</translation>
    </message>
    <message>
        <source>The update has been installed. %1 will now close; start it again to use the new version.</source>
        <translation>Se ha instalado la actualización. %1 se cerrará ahora; vuelva a iniciarlo para usar la nueva versión.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Seleccionar idioma]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Introduzca su contraseña</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>¿Ha olvidado su contraseña?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mi bóveda</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mi PC</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra de herramientas principal</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nueva bóveda</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nueva unidad flash</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Añadir bóveda existente</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Desconectar bóveda</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>Guardar archivos en...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Mover a carpeta...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Añadir par de sincronización</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Copia de seguridad de datos de la bóveda</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Restaurar datos de la bóveda</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>Obtener asistencia en línea</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Control de versiones</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostrar versiones anteriores</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Mostrar en Finder</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Copia de seguridad de la bóveda</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Quitar carpeta</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Aceptable</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Débil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Añada una bóveda aquí</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Añada un archivo o cree una carpeta aquí</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Teclado virtual</translation>
    </message>
    <message>
        <source>The vault index is damaged.</source>
        <translation>El índice de la bóveda está dañado.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nombre de elemento duplicado.</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Unidad flash</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sí </translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Moviendo elemento...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copiando elemento...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Procesando elementos...</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>New Flash Drive</source>
        <translation>Nueva unidad flash</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Le damos la bienvenida al asistente de nuevo dispositivo.

Este asistente le guiará en el proceso de configuración de una nueva unidad flash independiente.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Seleccione una unidad USB de la lista siguiente </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Vantrel is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Vantrel está descargando y copiando datos para que su unidad flash USB sea portátil. Este proceso puede tardar varios minutos</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Descargando archivos de instalación</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copiando datos en la unidad flash</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>¡Dispositivo configurado correctamente!

Ya puede cerrar este asistente y extraer el dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand alone flash drive.
</source>
        <translation>Le damos la bienvenida al asistente de nuevo dispositivo.

Este asistente le guiará en el proceso de configuración de una nueva unidad flash independiente.
</translation>
    </message>
    <message>
        <source>Please drag a flash drive onto the area below:</source>
        <translation>Arrastre una unidad flash a la zona siguiente:</translation>
    </message>
    <message>
        <source>This flash drive has already been set up for %1: it holds its settings. Nothing on the drive has been changed.</source>
        <translation>Esta unidad flash ya se ha configurado para %1: contiene su configuración. No se ha modificado nada en la unidad.</translation>
    </message>
    <message>
        <source>This flash drive already holds a vault in &quot;%1&quot;. It has been left as it is; use Add Existing Vault to open it.</source>
        <translation>Esta unidad flash ya contiene una bóveda en «%1». Se ha dejado tal cual; use Añadir bóveda existente para abrirla.</translation>
    </message>
    <message>
        <source>The download address of the portable program is not valid.</source>
        <translation>La dirección de descarga del programa portátil no es válida.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>El paquete descargado no contiene ningún programa que copiar en la unidad flash.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive. Please make sure that the drive has enough free space and is not write-protected, then try again.

%1</source>
        <translation>No se ha podido copiar por completo el programa portátil en la unidad flash. Asegúrese de que la unidad tiene suficiente espacio libre y no está protegida contra escritura, e inténtelo de nuevo.

%1</translation>
    </message>
    <message>
        <source>The settings cannot be written to the flash drive. Please make sure that the drive can be written to, then try again.</source>
        <translation>No se puede escribir la configuración en la unidad flash. Asegúrese de que se puede escribir en la unidad e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The vault could not be created on the flash drive.</source>
        <translation>No se ha podido crear la bóveda en la unidad flash.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>No se puede guardar la lista de bóvedas en «%1». Asegúrese de que la unidad está conectada y se puede escribir en ella, e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the folder can be written to, then try again.</source>
        <translation>No se puede guardar la lista de bóvedas en «%1». Asegúrese de que se puede escribir en la carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>«%1» ya contiene una bóveda. Se ha dejado tal cual.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la bóveda. El programa no puede continuar.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Tiempos de espera</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Tiempo de espera de la aplicación</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tiempo de espera en minutos:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Tiempo de espera desactivado</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Caducidad de la contraseña</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Caducidad en días:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmar eliminación de archivos</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Método de cifrado preferido:</translation>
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
        <translation>Ubicaciones</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opciones de copia de seguridad</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Ubicación de las copias de seguridad</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Datos de aplicación</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mis documentos</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Conservación de copias de seguridad</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Activar la conservación automática de copias de seguridad</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Número de copias que conservar:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opciones de montaje</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Ubicación de montaje</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>Al activar esta opción, el usuario puede cambiar la contraseña de cada bóveda por separado.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Activar la opción de contraseña propia por bóveda</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Startup on login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Inicio de sesión automático</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>restablecer la contraseña recordada</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Debe reiniciar la aplicación para que estos cambios surtan efecto</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;Espere a que termine la copia de seguridad antes de salir o de extraer la unidad flash. Según la cantidad de datos que tenga guardados en la bóveda, la copia de seguridad puede tardar unos minutos.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Seleccione una carpeta de destino:</translation>
    </message>
</context>
<context>
    <name>QELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>No se puede abrir el archivo para lectura %1
Error: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>No se puede abrir el archivo para escritura %1
Error: %2</translation>
    </message>
    <message>
        <source>The destination is a link</source>
        <translation>El destino es un enlace</translation>
    </message>
</context>
<context>
    <name>QELFile</name>
    <message>
        <source>File without a container.</source>
        <translation>Archivo sin contenedor.</translation>
    </message>
    <message>
        <source>Invalid file name.</source>
        <translation>Nombre de archivo no válido.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>El archivo %1 no existe</translation>
    </message>
    <message>
        <source>Encryption failed.</source>
        <translation>Error de cifrado.</translation>
    </message>
    <message>
        <source>Invalid Crypto Worker.</source>
        <translation>Proceso de cifrado no válido.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>El archivo cifrado no existe.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>El archivo [%1] está bloqueado.
Cierre la aplicación que bloquea el archivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Decryption failed.</source>
        <translation>Error de descifrado.</translation>
    </message>
    <message>
        <source>Another file is being encrypted or decrypted.</source>
        <translation>Se está cifrando o descifrando otro archivo.</translation>
    </message>
</context>
<context>
    <name>QELKey</name>
    <message>
        <source>The password contains characters that cannot be used in a password. Please use only letters, digits and signs of Western European languages.</source>
        <translation>La contraseña contiene caracteres que no se pueden usar en una contraseña. Use solo letras, dígitos y signos de los idiomas de Europa occidental.</translation>
    </message>
</context>
<context>
    <name>QELProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Tiempo restante estimado: 0.00 minutos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tiempo restante estimado:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
</context>
<context>
    <name>QELRegister</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>· Welcome</source>
        <translation>· Bienvenida</translation>
    </message>
    <message>
        <source>. Choose device</source>
        <translation>. Elegir dispositivo</translation>
    </message>
    <message>
        <source>· Create a password </source>
        <translation>· Crear una contraseña </translation>
    </message>
    <message>
        <source>. Configuring</source>
        <translation>. Configurando</translation>
    </message>
    <message>
        <source>· Complete</source>
        <translation>· Finalizado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Contrato de licencia de usuario final de Vantrel&amp;#8482;&lt;/h3&gt;&lt;p&gt;Lea estas condiciones antes de usar Vantrel&amp;#8482;. Al marcar la casilla siguiente, las acepta.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; se cede bajo licencia, no se vende. Puede instalarlo y usarlo en los ordenadores y unidades flash de su propiedad o bajo su control.&lt;/p&gt;&lt;p&gt;2. Usted es responsable de su contraseña maestra. Los archivos de una bóveda no se pueden recuperar sin ella: anótela en un lugar seguro y haga copias de seguridad de sus bóvedas.&lt;/p&gt;&lt;p&gt;3. No puede aplicar ingeniería inversa, revender ni redistribuir el programa, salvo en la medida en que lo permita la ley.&lt;/p&gt;&lt;p&gt;4. El programa se proporciona &amp;quot;tal cual&amp;quot;, sin garantía de ningún tipo. El fabricante no se hace responsable de ninguna pérdida de datos ni de los daños derivados de su uso.&lt;/p&gt;&lt;p&gt;5. El programa puede contactar con el servicio de actualizaciones del fabricante para buscar nuevas versiones. No se envía el contenido de ningún archivo ni ninguna contraseña.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Acepto las condiciones de la licencia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Welcome to Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Thank you for choosing Vantrel&amp;#8482; data protection software, the smart way to protect your private digitall files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Le damos la bienvenida a Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Gracias por elegir el software de protección de datos Vantrel&amp;#8482;, la forma inteligente de proteger sus archivos digitales privados.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Instalar en este ordenador</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>nombre de host:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>id:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Instalar en esta unidad flash</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below</source>
        <translation>Seleccione una unidad USB de la lista siguiente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Create Password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Crear contraseña&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Cree su contraseña:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirme su contraseña:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Pista de contraseña: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aquí puede escribir una pista que le ayude a recordar su contraseña.&lt;/p&gt;&lt;p&gt;La pista se guarda en este ordenador sin protección, por lo que nunca debe revelar su contraseña.&lt;/p&gt;&lt;p&gt;Ejemplo: para la contraseña &lt;b&gt;pondLisbon&lt;/b&gt; la pista podría ser &lt;b&gt;agua&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Seguridad de la contraseña:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Use más de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números y caracteres alfanuméricos</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiales (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Configuración completada</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Your vault and settings are ready on the flash drive. The portable program was not copied onto the drive: open the drive&apos;s vault with Vantrel on this computer.</source>
        <translation>Su bóveda y su configuración están listas en la unidad flash. El programa portátil no se ha copiado en la unidad: abra la bóveda de la unidad con Vantrel en este ordenador.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la bóveda. El programa no puede continuar.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>No se puede guardar la lista de bóvedas en «%1». Asegúrese de que la unidad está conectada y se puede escribir en ella, e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Introduzca su contraseña para desbloquear la bóveda:</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>La contraseña no es correcta para esta bóveda. ¿Desea intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>The vault in &quot;%1&quot; cannot be opened.</source>
        <translation>No se puede abrir la bóveda de «%1».</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Ya existe una bóveda en su ordenador. ¿Desea usar esa bóveda?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Ya existe una bóveda en la unidad flash. ¿Desea usar esa bóveda?</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>La contraseña debe tener al menos seis caracteres. Asegúrese de haberla introducido correctamente.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>Las contraseñas no coinciden. Asegúrese de haber introducido ambas correctamente.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>«%1» ya contiene una bóveda. Se ha dejado tal cual.</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Please make sure that the folder can be written to, then try again.</source>
        <translation>No se puede escribir el archivo de configuración. Asegúrese de que se puede escribir en la carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>El paquete descargado no contiene ningún programa que copiar en la unidad flash.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive:
%1</source>
        <translation>No se ha podido copiar por completo el programa portátil en la unidad flash:
%1</translation>
    </message>
</context>
<context>
    <name>QELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Progreso de la sincronización:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronización</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Verificación de eliminación de archivos</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>El archivo indicado a continuación se eliminará de forma permanente. ¿Desea continuar?
Si continúa, no podrá recuperar este archivo.

 %1</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>La reparación ha finalizado correctamente.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>La sincronización ha finalizado correctamente.</translation>
    </message>
    <message>
        <source>Synchronization finished with problems:

%1</source>
        <translation>La sincronización ha finalizado con problemas:

%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>No eliminar</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Recordar mi elección y no volver a preguntar</translation>
    </message>
</context>
<context>
    <name>QELTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>¡Hecho!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>En curso</translation>
    </message>
</context>
<context>
    <name>QELView</name>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
</context>
<context>
    <name>QelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo de cifrado:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de archivos:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espacio de almacenamiento total:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Ruta física completa:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Establecer contraseña de la bóveda</translation>
    </message>
    <message>
        <source>Repair vault </source>
        <translation>Reparar bóveda </translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Pares de sincronización:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Carpeta local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Carpeta de la bóveda</translation>
    </message>
    <message>
        <source>Add a folder to synchronise with</source>
        <translation>Añadir una carpeta con la que sincronizar</translation>
    </message>
    <message>
        <source>Remove the selected peer</source>
        <translation>Quitar el par seleccionado</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Elija una carpeta con la que sincronizar:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with this vault.</source>
        <translation>La carpeta %1 ya está sincronizada con esta bóveda.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>No se ha podido guardar el par de sincronización en la carpeta de la bóveda.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be removed.</source>
        <translation>No se ha podido quitar el par de sincronización.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Introduzca una contraseña nueva para cifrar la clave:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Inténtelo de nuevo e introduzca una contraseña</translation>
    </message>
    <message>
        <source>The password must not begin or end with a blank. Please try again.</source>
        <translation>La contraseña no debe empezar ni terminar con un espacio. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Please enter the new password again:</source>
        <translation>Vuelva a introducir la contraseña nueva:</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>No se ha podido establecer la contraseña de la bóveda.</translation>
    </message>
    <message>
        <source>The vault password could not be stored in the vault&apos;s folder. The previous one still applies.</source>
        <translation>No se ha podido guardar la contraseña de la bóveda en la carpeta de la bóveda. Sigue vigente la anterior.</translation>
    </message>
    <message>
        <source>The vault password was set.</source>
        <translation>Se ha establecido la contraseña de la bóveda.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progreso de la reparación</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Iniciar la reparación del archivo de índice</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Le damos la bienvenida al asistente de restauración.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Este asistente le guiará en el proceso de restaurar los datos actuales a partir de una copia de seguridad anterior.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Elija la ubicación que desea restaurar a partir del archivo de copia de seguridad y haga clic en «Siguiente» para continuar.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleccione la copia de seguridad que desea restaurar y haga clic en «Siguiente» para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Antigüedad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La clave de cifrado de la copia de seguridad seleccionada no está disponible. &lt;/p&gt;&lt;p&gt;La copia de seguridad contiene una copia de la clave, pero está protegida con contraseña.&lt;/p&gt;&lt;p&gt;Introduzca la contraseña que se usaba cuando se hizo la copia de seguridad y haga clic en «Siguiente» para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Contraseña:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ha introducido una contraseña incorrecta. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vuelva atrás e inténtelo de nuevo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Al hacer clic en «Restaurar», reemplazará todos los datos de la bóveda seleccionada por los datos de la copia de seguridad.&lt;/p&gt;&lt;p&gt;Haga clic en «Atrás» si necesita hacer algún cambio antes de continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restaurando los datos de la copia de seguridad.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;No hay más archivos de copia de seguridad disponibles.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;¡Datos restaurados correctamente!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Ya puede cerrar este asistente y acceder a los datos restaurados.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - Asistente de restauración</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Seleccione la bóveda que desea restaurar</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Otra bóveda no incluida en la lista</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Hace %1 días</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Seleccione a continuación un archivo para restaurar:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Restaurar </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (revisión %2) </translation>
    </message>
    <message>
        <source>The vault file is a link.</source>
        <translation>El archivo de la bóveda es un enlace.</translation>
    </message>
    <message>
        <source>The revision could not be read whole.</source>
        <translation>No se ha podido leer la revisión completa.</translation>
    </message>
    <message>
        <source>The previous version could not be restored; the file is unchanged.</source>
        <translation>No se ha podido restaurar la versión anterior; el archivo no se ha modificado.</translation>
    </message>
    <message>
        <source>The vault&apos;s index could not be saved.</source>
        <translation>No se ha podido guardar el índice de la bóveda.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Vantrel - New Version Available</source>
        <translation>Vantrel - Nueva versión disponible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Vantrel - Updates configuration</source>
        <translation>Vantrel - Configuración de actualizaciones</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>¿Con qué frecuencia desea buscar actualizaciones?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una vez a la semana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una vez al mes</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Buscar actualizaciones ahora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Gracias por usar %1
Está usando %1 %2. Actualmente no hay actualizaciones disponibles.
Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Nueva versión disponible</translation>
    </message>
    <message>
        <source>%1 could not check for updates. Please make sure that you are connected to the internet and try again later.</source>
        <translation>%1 no ha podido buscar actualizaciones. Asegúrese de que está conectado a Internet y vuelva a intentarlo más tarde.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>The download address &quot;%1&quot; is not a secure (https) address.</source>
        <translation>La dirección de descarga «%1» no es una dirección segura (https).</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>No se puede guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>The signature of the download is too large.</source>
        <translation>La firma de la descarga es demasiado grande.</translation>
    </message>
    <message>
        <source>The download is larger than an update can be.</source>
        <translation>La descarga es más grande de lo que puede ser una actualización.</translation>
    </message>
    <message>
        <source>The download was redirected to an address that is not secure.</source>
        <translation>La descarga se ha redirigido a una dirección que no es segura.</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>La descarga se ha redirigido demasiadas veces.</translation>
    </message>
</context>
<context>
    <name>UpdateInstaller</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Ha fallado la firma de la descarga.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Ha fallado la instalación.</translation>
    </message>
    <message>
        <source>The update holds a link, which is never installed: &quot;%1&quot;</source>
        <translation>La actualización contiene un enlace, que nunca se instala: «%1»</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>No se puede leer «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the way of the update.</source>
        <translation>«%1» impide la actualización.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>No se puede reemplazar «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Iniciar ahora la sincronización de archivos.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Hay %1 archivo(s) pendiente(s) de sincronizar.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>La información de versiones está actualizada.</translation>
    </message>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>El control de versiones debe actualizar la información de %1 archivo(s).</translation>
    </message>
</context>
<context>
    <name>VTLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Crear contraseña</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Cree su contraseña:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirme su contraseña:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Pista de contraseña: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aquí puede escribir una pista que le ayude a recordar su contraseña.&lt;/p&gt;&lt;p&gt;La pista se guarda en este ordenador sin protección, por lo que nunca debe revelar su contraseña.&lt;/p&gt;&lt;p&gt;Ejemplo: para la contraseña &lt;b&gt;pondLisbon&lt;/b&gt; la pista podría ser &lt;b&gt;agua&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Seguridad de la contraseña:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recomendaciones para la contraseña:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Use más de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números y caracteres alfanuméricos</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiales (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>VaultFolderRemoval</name>
    <message>
        <source>The vault has no folder.</source>
        <translation>La bóveda no tiene carpeta.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of the file system.</source>
        <translation>La carpeta %1 es la raíz del sistema de archivos.</translation>
    </message>
    <message>
        <source>The folder %1 is your home folder.</source>
        <translation>La carpeta %1 es su carpeta personal.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of a drive.</source>
        <translation>La carpeta %1 es la raíz de una unidad.</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>The repair was cancelled. Nothing was changed.</source>
        <translation>Se ha cancelado la reparación. No se ha modificado nada.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder could not be read completely. Nothing was changed.</source>
        <translation>No se ha podido leer por completo la carpeta de la bóveda. No se ha modificado nada.</translation>
    </message>
    <message>
        <source>No encrypted files were found in the vault&apos;s folder. Nothing was changed.</source>
        <translation>No se han encontrado archivos cifrados en la carpeta de la bóveda. No se ha modificado nada.</translation>
    </message>
    <message>
        <source>The vault is in use. Please try again later. Nothing was changed.</source>
        <translation>La bóveda está en uso. Vuelva a intentarlo más tarde. No se ha modificado nada.</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The previous index was kept.</source>
        <translation>No se ha podido guardar el índice reparado. Se ha conservado el índice anterior.</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be written to. Nothing was changed.</source>
        <translation>No se puede escribir en la carpeta %1. No se ha modificado nada.</translation>
    </message>
    <message>
        <source>The restore was cancelled. Nothing was changed.</source>
        <translation>Se ha cancelado la restauración. No se ha modificado nada.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely (is the disk full?). Nothing was changed.</source>
        <translation>No se ha podido copiar por completo la copia de seguridad (¿está lleno el disco?). No se ha modificado nada.</translation>
    </message>
    <message>
        <source>The key of this backup does not open the vault index it holds. Nothing was changed.</source>
        <translation>La clave de esta copia de seguridad no abre el índice de bóveda que contiene. No se ha modificado nada.</translation>
    </message>
    <message>
        <source>The vault index in this backup is missing or damaged. Nothing was changed.</source>
        <translation>Falta el índice de bóveda de esta copia de seguridad o está dañado. No se ha modificado nada.</translation>
    </message>
    <message>
        <source>This vault is no longer in your vault list.</source>
        <translation>Esta bóveda ya no está en su lista de bóvedas.</translation>
    </message>
    <message>
        <source>The folder of vault %1 cannot be found. Connect the drive that holds it and try again.</source>
        <translation>No se encuentra la carpeta de la bóveda %1. Conecte la unidad que la contiene e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced (is it in use?). Nothing was changed.</source>
        <translation>No se ha podido reemplazar la carpeta de la bóveda %1 (¿está en uso?). No se ha modificado nada.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced. Nothing was changed.</source>
        <translation>No se ha podido reemplazar la carpeta de la bóveda %1. No se ha modificado nada.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1). Your vault was left as it was.</source>
        <translation>No se ha podido abrir la bóveda restaurada (%1). Su bóveda se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The vault was restored, but its index could not be saved.</source>
        <translation>Se ha restaurado la bóveda, pero no se ha podido guardar su índice.</translation>
    </message>
    <message>
        <source>This backup holds no readable vault version file.</source>
        <translation>Esta copia de seguridad no contiene ningún archivo de versión de bóveda legible.</translation>
    </message>
    <message>
        <source>This vault is already in your vault list: choose it by its name to restore it.</source>
        <translation>Esta bóveda ya está en su lista de bóvedas: elíjala por su nombre para restaurarla.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Elija la carpeta en la que desea guardar la bóveda.</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty. Please choose another folder.</source>
        <translation>La carpeta %1 ya existe y no está vacía. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1).</source>
        <translation>No se ha podido abrir la bóveda restaurada (%1).</translation>
    </message>
</context>
<context>
    <name>VaultStatus</name>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Protección de la bóveda: %1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% usado)</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1 elementos)</translation>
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
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Mostrar texto sin formato</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Nivel de seguridad</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Tiempo real</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
</context>
<context>
    <name>dravik_eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Contrato de licencia de usuario final</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik End User License Agreement&lt;/h3&gt;&lt;p&gt;This agreement covers the Dravik USB flash drive and the software supplied with it.&lt;/p&gt;&lt;p&gt;1. You may use the supplied software with the Dravik flash drive that it came with.&lt;/p&gt;&lt;p&gt;2. Dravik gives no warranty for the software beyond what the law requires, and is not liable for any loss of data.&lt;/p&gt;&lt;p&gt;3. Keep your password safe: files protected with it cannot be recovered without it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Contrato de licencia de usuario final de Dravik&lt;/h3&gt;&lt;p&gt;Este contrato cubre la unidad flash USB Dravik y el software suministrado con ella.&lt;/p&gt;&lt;p&gt;1. Puede usar el software suministrado con la unidad flash Dravik con la que se entregó.&lt;/p&gt;&lt;p&gt;2. Dravik no ofrece ninguna garantía sobre el software más allá de la exigida por la ley, y no se hace responsable de ninguna pérdida de datos.&lt;/p&gt;&lt;p&gt;3. Guarde su contraseña en un lugar seguro: los archivos protegidos con ella no se pueden recuperar sin ella.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Acepto las condiciones de la licencia</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Vantrel&amp;#8482; software for Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The Vantrel&amp;#8482; software on this drive is licensed to you under the Vantrel&amp;#8482; End User License Agreement, supplied with it as part of the Dravik edition.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Software Vantrel&amp;#8482; para Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;El software Vantrel&amp;#8482; de esta unidad se le cede bajo el Contrato de licencia de usuario final de Vantrel&amp;#8482;, suministrado con él como parte de la edición Dravik.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>dravik_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protección de datos</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 formas de proteger sus archivos</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Arrastre y suelte archivos en la pantalla principal</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copie y pegue archivos en la pantalla principal</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Haga clic en el botón «Añadir archivos» para buscar y añadir archivos</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Use la copia de seguridad de datos para proteger sus datos frente a pérdidas</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Contrato de licencia de usuario final</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Contrato de licencia de usuario final de Vantrel&amp;#8482;&lt;/h3&gt;&lt;p&gt;Lea estas condiciones antes de usar Vantrel&amp;#8482;. Al marcar la casilla siguiente, las acepta.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; se cede bajo licencia, no se vende. Puede instalarlo y usarlo en los ordenadores y unidades flash de su propiedad o bajo su control.&lt;/p&gt;&lt;p&gt;2. Usted es responsable de su contraseña maestra. Los archivos de una bóveda no se pueden recuperar sin ella: anótela en un lugar seguro y haga copias de seguridad de sus bóvedas.&lt;/p&gt;&lt;p&gt;3. No puede aplicar ingeniería inversa, revender ni redistribuir el programa, salvo en la medida en que lo permita la ley.&lt;/p&gt;&lt;p&gt;4. El programa se proporciona &amp;quot;tal cual&amp;quot;, sin garantía de ningún tipo. El fabricante no se hace responsable de ninguna pérdida de datos ni de los daños derivados de su uso.&lt;/p&gt;&lt;p&gt;5. El programa puede contactar con el servicio de actualizaciones del fabricante para buscar nuevas versiones. No se envía el contenido de ningún archivo ni ninguna contraseña.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Acepto las condiciones de la licencia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
</TS>
