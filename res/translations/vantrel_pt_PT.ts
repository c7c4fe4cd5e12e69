<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de licença de software</translation>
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
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Tamanho atual</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Última cópia</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Cópia de segurança</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 - Backup data</source>
        <translation>%1 - Cópia de segurança de dados</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Há %1 dias</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Agora mesmo</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>The backup was cancelled. Vaults backed up: %1.</source>
        <translation>A cópia de segurança foi cancelada. Cofres copiados: %1.</translation>
    </message>
    <message>
        <source>The backup of these vaults failed: %1. Their older backups were kept.</source>
        <translation>A cópia de segurança destes cofres falhou: %1. As respetivas cópias anteriores foram mantidas.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Cópia de segurança concluída com êxito.</translation>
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
        <translation>Introduza a sua palavra-passe atual:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Introduza a sua nova palavra-passe:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>Confirme a sua nova palavra-passe:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Sugestão de palavra-passe: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;You can type a password hint here, to help you remember your password. &lt;/p&gt;&lt;p&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/p&gt;&lt;p&gt;enough that nobody can guess your password. &lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;riverOtters&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;Pode escrever aqui uma sugestão que o ajude a lembrar-se da sua palavra-passe. &lt;/p&gt;&lt;p&gt;Escolha uma palavra ou frase suficientemente clara para o fazer lembrar, mas suficientemente &lt;/p&gt;&lt;p&gt;vaga para que ninguém consiga adivinhar a sua palavra-passe. &lt;/p&gt;&lt;p&gt;Exemplo: para a palavra-passe &lt;b&gt;riverOtters&lt;/b&gt; a sugestão poderia ser &lt;b&gt;água&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Força da palavra-passe:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recomendações para a palavra-passe:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilize mais de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilize maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilize números e caracteres alfanuméricos</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilize caracteres especiais (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint must not contain the password. Please choose another hint.</source>
        <translation>A sugestão não pode conter a palavra-passe. Escolha outra sugestão.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Tem a certeza de que pretende eliminar o ficheiro?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Não voltar a fazer esta pergunta.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>CopyProgressWindow</name>
    <message>
        <source>Copy File</source>
        <translation>Copiar ficheiro</translation>
    </message>
    <message>
        <source>Copying File &apos;%1&apos;</source>
        <translation>A copiar o ficheiro &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>DravikRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bem-vindo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;Tranquilidade no mundo digital de hoje&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;The latest encryption technology now keeps your files in &lt;span style=&quot;color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;. Nobody can reach your private documents, photos or other files if your Dravik USB flash drive is lost or falls into the wrong hands.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;You can back your data up at any time with the included Backup utility.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;A mais recente tecnologia de encriptação guarda agora os seus ficheiros num &lt;span style=&quot;color:#00aa00;&quot;&gt;armazenamento seguro&lt;/span&gt;. Ninguém consegue aceder aos seus documentos privados, fotografias ou outros ficheiros se a sua unidade flash USB Dravik se perder ou cair em mãos erradas.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;Pode fazer uma cópia de segurança dos seus dados a qualquer momento com o utilitário de cópia de segurança incluído.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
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
        <translation>Não é um ficheiro normal</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 for vault drives cannot be used.</source>
        <translation>Não é possível utilizar a pasta %1 para as unidades dos cofres.</translation>
    </message>
    <message>
        <source>No folder for the drive of %1.</source>
        <translation>Não existe nenhuma pasta para a unidade de %1.</translation>
    </message>
    <message>
        <source>FUSE is not available (%1)</source>
        <translation>O FUSE não está disponível (%1)</translation>
    </message>
    <message>
        <source>fusermount3 is not installed (package fuse3)</source>
        <translation>O fusermount3 não está instalado (pacote fuse3)</translation>
    </message>
    <message>
        <source>FUSE could not start</source>
        <translation>Não foi possível iniciar o FUSE</translation>
    </message>
    <message>
        <source>FUSE could not mount %1</source>
        <translation>O FUSE não conseguiu montar %1</translation>
    </message>
    <message>
        <source>the NFS mount failed (%1)</source>
        <translation>a montagem NFS falhou (%1)</translation>
    </message>
    <message>
        <source>The vault %1 cannot be shown as a drive: %2. The vault stays open in this window.</source>
        <translation>O cofre %1 não pode ser apresentado como unidade: %2. O cofre continua aberto nesta janela.</translation>
    </message>
    <message>
        <source>only the administrator may mount NFS</source>
        <translation>só o administrador pode montar NFS</translation>
    </message>
    <message>
        <source>the NFS client is not installed</source>
        <translation>o cliente NFS não está instalado</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are sent over https only</source>
        <translation>As credenciais só são enviadas por https</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Esgotou-se o tempo limite da ligação ao servidor remoto</translation>
    </message>
    <message>
        <source>The reply is larger than expected</source>
        <translation>A resposta é maior do que o esperado</translation>
    </message>
</context>
<context>
    <name>LocalDrop</name>
    <message>
        <source>Moving file...</source>
        <translation>A mover ficheiro...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>A copiar ficheiro...</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>A desencriptar item...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmar eliminação de ficheiro</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Escolha uma pasta para onde extrair os ficheiros:</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Selecionar ficheiros a encriptar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Encriptar</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Não é possível adicionar ficheiros aqui.</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>Pretende remover completamente os ficheiros originais do seu computador?</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>Está prestes a apagar de forma segura os ficheiros originais do seu computador. Depois de removidos, não poderá recuperar estes ficheiros. Pretende continuar?</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>A copiar ficheiro...</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exist. Would you like to replace the existing file?</source>
        <translation>O ficheiro &quot;%1&quot; já existe. Pretende substituir o ficheiro existente?</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>Copiar pasta...</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is exisitng. Would you like to replace the existing folder?</source>
        <translation>A pasta &quot;%1&quot; já existe. Pretende substituir a pasta existente?</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1. It will be saved again shortly.</source>
        <translation>Não foi possível guardar a lista de cofres em %1. Será novamente guardada em breve.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. It will be saved again shortly.</source>
        <translation>Não foi possível guardar o cofre %1. Será novamente guardado em breve.</translation>
    </message>
    <message>
        <source>The folder of the vault %1 cannot be reached. The change is kept and saved once the vault&apos;s drive is back.</source>
        <translation>Não é possível aceder à pasta do cofre %1. A alteração é mantida e será guardada quando a unidade do cofre voltar a estar disponível.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>O %1 não pode continuar porque a unidade USB utilizada foi removida. Clique em OK para sair do %1</translation>
    </message>
    <message numerus="yes">
        <source>%n vault(s) could not be loaded from the drive that was attached.</source>
        <translation>
            <numerusform>Não foi possível carregar %n cofre da unidade ligada.</numerusform>
            <numerusform>Não foi possível carregar %n cofres da unidade ligada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>A palavra-passe não está correta. Tente novamente.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Excedeu o número máximo (10) de tentativas de início de sessão. Tem de aguardar 1 minuto antes de voltar a tentar.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Erro ao ler o ficheiro de sistemas de ficheiros (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>O cofre da sua unidade flash não existe. Pretende criar um novo?</translation>
    </message>
    <message>
        <source>Failure writing the filesystems file. Please try again.</source>
        <translation>Erro ao escrever o ficheiro de sistemas de ficheiros. Tente novamente.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. O programa não pode continuar.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Sugestão de palavra-passe</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Já existe um cofre com o nome indicado. Indique outro nome de cofre e tente novamente.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as the name of a vault. Please choose a folder with another name.</source>
        <translation>&quot;%1&quot; não pode ser utilizado como nome de um cofre. Escolha uma pasta com outro nome.</translation>
    </message>
    <message>
        <source>The selected folder already holds a vault. Use &quot;Add Existing Vault&quot; to add it.</source>
        <translation>A pasta selecionada já contém um cofre. Utilize &quot;Adicionar cofre existente&quot; para o adicionar.</translation>
    </message>
    <message>
        <source>A vault cannot be made in the program&apos;s settings folder.</source>
        <translation>Não é possível criar um cofre na pasta de definições do programa.</translation>
    </message>
    <message>
        <source>The selected folder lies inside the vault &quot;%1&quot; or holds it. Please choose another folder.</source>
        <translation>A pasta selecionada está dentro do cofre &quot;%1&quot; ou contém-no. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Selecione uma localização para o novo cofre:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>Não foi possível criar a pasta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. The vault was not created.</source>
        <translation>Não é possível escrever a estrutura do cofre. O cofre não foi criado.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written. The vault was not created.</source>
        <translation>Não foi possível escrever o ficheiro de chave do novo cofre. O cofre não foi criado.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be written. The vault was not created.</source>
        <translation>Não foi possível escrever a lista dos seus cofres. O cofre não foi criado.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Escolha a pasta dos seus cofres existentes:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>A pasta selecionada não contém nenhum cofre.</translation>
    </message>
    <message>
        <source>A vault with the same name already exists.</source>
        <translation>Já existe um cofre com o mesmo nome.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>Introduza um novo nome</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Introduza a sua palavra-passe para desbloquear o cofre:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Tente novamente e introduza uma palavra-passe</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read.</source>
        <translation>Não é possível ler o ficheiro de chave deste cofre.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Esta não é a palavra-passe correta para este cofre. Pretende tentar novamente?</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read (err=%1).</source>
        <translation>Não é possível ler o índice deste cofre (err=%1).</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read.</source>
        <translation>Não é possível ler o índice deste cofre.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Não é possível adicionar este cofre. O erro é: %1</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>A sua palavra-passe do %1 atingiu a data de expiração. Recomenda-se que altere a palavra-passe com frequência para garantir o nível máximo de segurança. Pretende alterá-la agora?</translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - Alterar palavra-passe</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>A palavra-passe atual introduzida não é válida. Tente novamente.</translation>
    </message>
    <message>
        <source>Your password could not be changed, because the list of your vaults could not be written. Your current password stays valid.</source>
        <translation>Não foi possível alterar a sua palavra-passe porque não foi possível escrever a lista dos seus cofres. A sua palavra-passe atual continua válida.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Os ficheiros selecionados foram extraídos para: [%1]</translation>
    </message>
    <message>
        <source>Not all selected files could be extracted to: [%1]</source>
        <translation>Não foi possível extrair todos os ficheiros selecionados para: [%1]</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registo ativado. O ficheiro de registo será criado aqui:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>O %1 já está em execução.</translation>
    </message>
    <message>
        <source>The temporary folder for opened files cannot be used:
%1</source>
        <translation>Não é possível utilizar a pasta temporária para os ficheiros abertos:
%1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Pretende mesmo remover o cofre selecionado?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>O item selecionado não é um cofre.</translation>
    </message>
    <message>
        <source>The vault cannot be disconnected while files are being transferred.</source>
        <translation>Não é possível desligar o cofre enquanto estão a ser transferidos ficheiros.</translation>
    </message>
    <message>
        <source>The key file of the vault %1 cannot be written, so the vault could not be added again later. It stays connected.</source>
        <translation>Não é possível escrever o ficheiro de chave do cofre %1, pelo que o cofre não poderia voltar a ser adicionado mais tarde. Continua ligado.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Como começar</translation>
    </message>
    <message>
        <source>No valid installation of Vantrel detected. Would you like to register a device now?</source>
        <translation>Não foi detetada nenhuma instalação válida do Vantrel. Pretende registar um dispositivo agora?</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Registo</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Não foi possível carregar este cofre; pode estar localizado noutro computador ou o ficheiro original do cofre foi removido manualmente.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Carregar cofre</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>A localização do cofre está acessível, mas não foi possível carregar o cofre. Pretende tentar reparar o cofre?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Não foi possível carregar este cofre; pode estar localizado noutro computador ou o ficheiro original do cofre foi removido manualmente. O erro é: %1</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: the private folder for opened files cannot be used.</source>
        <translation>Não é possível abrir o ficheiro [%1]: não é possível utilizar a pasta privada para os ficheiros abertos.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>Este ficheiro já está aberto ou em utilização. O erro é: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or a program launcher. Opening it starts it. Do you want to open it?</source>
        <translation>&quot;%1&quot; é um programa ou um iniciador de programas. Abri-lo inicia-o. Pretende abri-lo?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened: the desktop&apos;s program for opening documents (xdg-open) could not be started.</source>
        <translation>Não foi possível abrir o documento [%1]: não foi possível iniciar o programa do ambiente de trabalho para abrir documentos (xdg-open).</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Não existe nenhuma aplicação predefinida para abrir o documento [%1]</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop);;All files (*)</source>
        <translation>Ficheiros de aplicação (*.desktop);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>The folder to add to is no longer available.</source>
        <translation>A pasta de destino já não está disponível.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Não tem nenhum ficheiro de cópia de segurança na localização das cópias de segurança</translation>
    </message>
    <message>
        <source>The vault was restored, but the list of vaults could not be saved. It will be saved again shortly.</source>
        <translation>O cofre foi restaurado, mas não foi possível guardar a lista de cofres. Será novamente guardada em breve.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Não há nada para copiar, pois o seu cofre não contém dados.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>O cofre %1 não existe.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>A criar cópia de segurança...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Cópia de segurança concluída com êxito.</translation>
    </message>
    <message>
        <source>The backup was cancelled. Your older backups were kept.</source>
        <translation>A cópia de segurança foi cancelada. As suas cópias anteriores foram mantidas.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed (is the disk full?). Your older backups were kept.</source>
        <translation>A cópia de segurança do cofre %1 falhou (o disco está cheio?). As suas cópias anteriores foram mantidas.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be copied or cut because its name or the name of a folder above it holds the character |. Rename it first.</source>
        <translation>Não é possível copiar nem cortar &quot;%1&quot; porque o respetivo nome ou o nome de uma pasta acima contém o carácter |. Mude-lhe primeiro o nome.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Já existe um ficheiro com o mesmo nome nesta localização. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>Items can only be copied or moved between vaults that have the same password and encryption method. These items were left where they are:
%1</source>
        <translation>Só é possível copiar ou mover itens entre cofres que tenham a mesma palavra-passe e o mesmo método de encriptação. Estes itens foram deixados onde estavam:
%1</translation>
    </message>
    <message>
        <source>These items could not be moved:
%1</source>
        <translation>Não foi possível mover estes itens:
%1</translation>
    </message>
    <message>
        <source>These items could not be copied:
%1</source>
        <translation>Não foi possível copiar estes itens:
%1</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>A mover itens...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>A copiar item...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>A mover item...</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Pretende mesmo eliminar os itens selecionados?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Optou por eliminar o cofre [%1]. Todos os ficheiros deste cofre também serão eliminados. Pretende continuar?</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Introduza um nome para a nova pasta:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Não foi possível criar o diretório &quot;%1&quot;</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Não pode criar uma pasta aqui.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>A pasta %1 contém caracteres que não são permitidos em todas as plataformas.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Já existe uma pasta com o nome indicado. Indique outro nome de pasta e tente novamente.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Pretende mesmo remover a pasta selecionada?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>O item selecionado não é uma pasta.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Introduza um novo nome:                                        </translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>O nome de ficheiro %1 contém caracteres que não são permitidos em todas as plataformas.</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Já existe um item com o nome indicado. Tente novamente.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>A aplicação não consegue mudar o nome de um ficheiro</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>Tem a certeza de que pretende eliminar permanentemente esta pasta?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>Tem a certeza de que pretende eliminar permanentemente este ficheiro?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>Tem a certeza de que pretende eliminar permanentemente estes %1 itens?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be opened:
%2</source>
        <translation>Não foi possível abrir o cofre &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>A extensão do nome de ficheiro vai ser alterada. Pretende mesmo mudar o nome?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Escolha uma pasta com a qual sincronizar esta pasta:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with %2.</source>
        <translation>A pasta %1 já está sincronizada com %2.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>Não foi possível guardar o par de sincronização na pasta do cofre.</translation>
    </message>
    <message>
        <source>The vault %1 is not mounted as a drive.</source>
        <translation>O cofre %1 não está montado como unidade.</translation>
    </message>
    <message>
        <source>The file manager could not be started.</source>
        <translation>Não foi possível iniciar o gestor de ficheiros.</translation>
    </message>
    <message>
        <source>The web browser could not be started. The support page is %1</source>
        <translation>Não foi possível iniciar o navegador web. A página de suporte é %1</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Acerca de</translation>
    </message>
    <message>
        <source>Please wait until the current transfer of files has finished.</source>
        <translation>Aguarde até que a transferência de ficheiros em curso termine.</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>A procurar atualizações... aguarde</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Nova versão disponível</translation>
    </message>
    <message>
        <source>%1 - Update Configuration</source>
        <translation>%1 - Configuração de atualizações</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>Downloading the update...</source>
        <translation>A transferir a atualização...</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>A assinatura da transferência falhou.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Não foi possível atualizar a aplicação.</translation>
    </message>
    <message>
        <source>The update was downloaded and checked, but %1 is installed in a folder that it cannot change (&quot;%2&quot;). Please install the update with your system&apos;s software tools.</source>
        <translation>A atualização foi transferida e verificada, mas o %1 está instalado numa pasta que não consegue alterar (&quot;%2&quot;). Instale a atualização com as ferramentas de software do seu sistema.</translation>
    </message>
    <message>
        <source>The update has been installed. %1 will now close; start it again to use the new version.</source>
        <translation>A atualização foi instalada. O %1 vai fechar agora; volte a iniciá-lo para utilizar a nova versão.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Selecionar idioma]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Introduza a sua palavra-passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Esqueceu-se da palavra-passe?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>O meu cofre</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>O meu computador</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra de ferramentas principal</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Novo cofre</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nova unidade flash</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Adicionar cofre existente</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Desligar cofre</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Adicionar ficheiros</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>Guardar ficheiros em...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Mover para pasta...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Adicionar par de sincronização</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar palavra-passe</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Cópia de segurança dos dados do cofre</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Restaurar dados do cofre</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opções...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>Obter suporte online</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Controlo de versões</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostrar versões anteriores</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Mostrar no Finder</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Cópia de segurança do cofre</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Remover pasta</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Ambiente de trabalho</translation>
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
        <translation>Boa</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Razoável</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Fraca</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Adicione um cofre aqui</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Adicione um ficheiro ou crie uma pasta aqui</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>As palavras-passe não coincidem</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Teclado virtual</translation>
    </message>
    <message>
        <source>The vault index is damaged.</source>
        <translation>O índice do cofre está danificado.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nome de item duplicado.</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Unidade flash</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sim </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Não </translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>A mover item...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>A copiar item...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>A processar itens...</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>New Flash Drive</source>
        <translation>Nova unidade flash</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Bem-vindo ao assistente de novo dispositivo.

Este assistente irá orientá-lo no processo de configuração de uma nova unidade flash autónoma.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Selecione uma unidade USB da lista abaixo </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Vantrel is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>O Vantrel está a transferir e a copiar dados para tornar a sua unidade flash USB portátil. Este processo pode demorar vários minutos</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>A transferir ficheiros de instalação</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>A copiar dados para a unidade flash</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Dispositivo configurado com êxito!

Já pode fechar este assistente e remover o dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand alone flash drive.
</source>
        <translation>Bem-vindo ao assistente de novo dispositivo.

Este assistente irá orientá-lo no processo de configuração de uma nova unidade flash autónoma.
</translation>
    </message>
    <message>
        <source>Please drag a flash drive onto the area below:</source>
        <translation>Arraste uma unidade flash para a área abaixo:</translation>
    </message>
    <message>
        <source>This flash drive has already been set up for %1: it holds its settings. Nothing on the drive has been changed.</source>
        <translation>Esta unidade flash já foi configurada para o %1: contém as respetivas definições. Nada na unidade foi alterado.</translation>
    </message>
    <message>
        <source>This flash drive already holds a vault in &quot;%1&quot;. It has been left as it is; use Add Existing Vault to open it.</source>
        <translation>Esta unidade flash já contém um cofre em &quot;%1&quot;. Foi deixado tal como está; utilize Adicionar cofre existente para o abrir.</translation>
    </message>
    <message>
        <source>The download address of the portable program is not valid.</source>
        <translation>O endereço de transferência do programa portátil não é válido.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>O pacote transferido não contém nenhum programa para copiar para a unidade flash.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive. Please make sure that the drive has enough free space and is not write-protected, then try again.

%1</source>
        <translation>Não foi possível copiar completamente o programa portátil para a unidade flash. Certifique-se de que a unidade tem espaço livre suficiente e não está protegida contra escrita e tente novamente.

%1</translation>
    </message>
    <message>
        <source>The settings cannot be written to the flash drive. Please make sure that the drive can be written to, then try again.</source>
        <translation>Não é possível escrever as definições na unidade flash. Certifique-se de que é possível escrever na unidade e tente novamente.</translation>
    </message>
    <message>
        <source>The vault could not be created on the flash drive.</source>
        <translation>Não foi possível criar o cofre na unidade flash.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>Não é possível guardar a lista de cofres em &quot;%1&quot;. Certifique-se de que a unidade está ligada e que é possível escrever nela e tente novamente.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the folder can be written to, then try again.</source>
        <translation>Não é possível guardar a lista de cofres em &quot;%1&quot;. Certifique-se de que é possível escrever na pasta e tente novamente.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>&quot;%1&quot; já contém um cofre. Foi deixado tal como está.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. O programa não pode continuar.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Tempos limite</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Tempo limite da aplicação</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tempo limite em minutos:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Tempo limite desativado</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Expiração da palavra-passe</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Expiração em dias:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmação de eliminação de ficheiros</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Encriptação</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Método de encriptação preferido:</translation>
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
        <translation>Localizações</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opções de cópia de segurança</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Localização das cópias de segurança</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Dados da aplicação</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Os meus documentos</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Retenção de cópias de segurança</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Ativar a retenção automática de cópias de segurança</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Número de cópias a manter:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opções de montagem</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Localização de montagem</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>Ativar esta opção permite ao utilizador alterar a palavra-passe de cada cofre individualmente.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Ativar a opção de palavra-passe própria por cofre</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Arranque automático</translation>
    </message>
    <message>
        <source>Startup on login</source>
        <translation>Iniciar ao iniciar sessão</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Início de sessão automático</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>repor a palavra-passe memorizada</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Tem de reiniciar a aplicação para que estas alterações tenham efeito</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;Aguarde pela conclusão da cópia de segurança antes de sair ou de ejetar a unidade flash. Consoante a quantidade de dados guardados no cofre, a cópia de segurança pode demorar alguns minutos.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Selecione uma pasta de destino:</translation>
    </message>
</context>
<context>
    <name>QELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Não é possível abrir o ficheiro para leitura %1
Erro: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Não é possível abrir o ficheiro para escrita %1
Erro: %2</translation>
    </message>
    <message>
        <source>The destination is a link</source>
        <translation>O destino é uma ligação</translation>
    </message>
</context>
<context>
    <name>QELFile</name>
    <message>
        <source>File without a container.</source>
        <translation>Ficheiro sem contentor.</translation>
    </message>
    <message>
        <source>Invalid file name.</source>
        <translation>Nome de ficheiro inválido.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>O ficheiro %1 não existe</translation>
    </message>
    <message>
        <source>Encryption failed.</source>
        <translation>A encriptação falhou.</translation>
    </message>
    <message>
        <source>Invalid Crypto Worker.</source>
        <translation>Processo de encriptação inválido.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>O ficheiro encriptado não existe.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>O ficheiro [%1] está bloqueado.
Feche a aplicação que está a bloquear o ficheiro e tente novamente.</translation>
    </message>
    <message>
        <source>Decryption failed.</source>
        <translation>A desencriptação falhou.</translation>
    </message>
    <message>
        <source>Another file is being encrypted or decrypted.</source>
        <translation>Outro ficheiro está a ser encriptado ou desencriptado.</translation>
    </message>
</context>
<context>
    <name>QELKey</name>
    <message>
        <source>The password contains characters that cannot be used in a password. Please use only letters, digits and signs of Western European languages.</source>
        <translation>A palavra-passe contém caracteres que não podem ser utilizados numa palavra-passe. Utilize apenas letras, algarismos e sinais das línguas da Europa Ocidental.</translation>
    </message>
</context>
<context>
    <name>QELProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>A encriptar...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Tempo restante estimado: 0.00 minutos</translation>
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
        <translation>Tempo restante estimado:</translation>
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
        <translation>· Boas-vindas</translation>
    </message>
    <message>
        <source>. Choose device</source>
        <translation>. Escolher dispositivo</translation>
    </message>
    <message>
        <source>· Create a password </source>
        <translation>· Criar uma palavra-passe </translation>
    </message>
    <message>
        <source>. Configuring</source>
        <translation>. A configurar</translation>
    </message>
    <message>
        <source>· Complete</source>
        <translation>· Concluído</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Contrato de licença de utilizador final do Vantrel&amp;#8482;&lt;/h3&gt;&lt;p&gt;Leia estes termos antes de utilizar o Vantrel&amp;#8482;. Ao assinalar a caixa abaixo, aceita-os.&lt;/p&gt;&lt;p&gt;1. O Vantrel&amp;#8482; é licenciado, não vendido. Pode instalá-lo e utilizá-lo nos computadores e unidades flash que possui ou controla.&lt;/p&gt;&lt;p&gt;2. É responsável pela sua palavra-passe principal. Os ficheiros de um cofre não podem ser recuperados sem ela: guarde-a num local seguro e faça cópias de segurança dos seus cofres.&lt;/p&gt;&lt;p&gt;3. Não pode fazer engenharia inversa, revender nem redistribuir o programa, exceto na medida permitida por lei.&lt;/p&gt;&lt;p&gt;4. O programa é fornecido &amp;quot;tal como está&amp;quot;, sem qualquer tipo de garantia. O fabricante não é responsável por qualquer perda de dados nem por danos resultantes da sua utilização.&lt;/p&gt;&lt;p&gt;5. O programa pode contactar o serviço de atualizações do fabricante para procurar novas versões. Não é enviado o conteúdo de nenhum ficheiro nem nenhuma palavra-passe.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Aceito os termos da licença</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Welcome to Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Thank you for choosing Vantrel&amp;#8482; data protection software, the smart way to protect your private digitall files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Bem-vindo ao Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Obrigado por escolher o software de proteção de dados Vantrel&amp;#8482;, a forma inteligente de proteger os seus ficheiros digitais privados.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Instalar neste computador</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>nome do anfitrião:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>id:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Instalar nesta unidade flash</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below</source>
        <translation>Selecione uma unidade USB da lista abaixo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Create Password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Criar palavra-passe&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Crie a sua palavra-passe:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirme a sua palavra-passe:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Sugestão de palavra-passe: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pode escrever aqui uma sugestão que o ajude a lembrar-se da sua palavra-passe.&lt;/p&gt;&lt;p&gt;A sugestão é guardada neste computador sem proteção, pelo que nunca deve revelar a sua palavra-passe.&lt;/p&gt;&lt;p&gt;Exemplo: para a palavra-passe &lt;b&gt;pondLisbon&lt;/b&gt; a sugestão poderia ser &lt;b&gt;água&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Força da palavra-passe:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilize mais de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilize maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilize números e caracteres alfanuméricos</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilize caracteres especiais (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Configuração concluída</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Your vault and settings are ready on the flash drive. The portable program was not copied onto the drive: open the drive&apos;s vault with Vantrel on this computer.</source>
        <translation>O seu cofre e as suas definições estão prontos na unidade flash. O programa portátil não foi copiado para a unidade: abra o cofre da unidade com o Vantrel neste computador.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. O programa não pode continuar.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>Não é possível guardar a lista de cofres em &quot;%1&quot;. Certifique-se de que a unidade está ligada e que é possível escrever nela e tente novamente.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Introduza a sua palavra-passe para desbloquear o cofre:</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Esta não é a palavra-passe correta para este cofre. Pretende tentar novamente?</translation>
    </message>
    <message>
        <source>The vault in &quot;%1&quot; cannot be opened.</source>
        <translation>Não é possível abrir o cofre em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Já existe um cofre no seu computador. Pretende utilizar esse cofre?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Já existe um cofre na unidade flash. Pretende utilizar esse cofre?</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>A palavra-passe tem de ter pelo menos seis caracteres. Certifique-se de que a introduziu corretamente.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>As palavras-passe não coincidem. Certifique-se de que ambas foram introduzidas corretamente.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>&quot;%1&quot; já contém um cofre. Foi deixado tal como está.</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Please make sure that the folder can be written to, then try again.</source>
        <translation>Não é possível escrever o ficheiro de definições. Certifique-se de que é possível escrever na pasta e tente novamente.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>O pacote transferido não contém nenhum programa para copiar para a unidade flash.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive:
%1</source>
        <translation>Não foi possível copiar completamente o programa portátil para a unidade flash:
%1</translation>
    </message>
</context>
<context>
    <name>QELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Progresso da sincronização:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronização</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Verificação de eliminação de ficheiros</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>O ficheiro indicado abaixo será eliminado permanentemente. Pretende continuar?
Se continuar, não poderá recuperar este ficheiro.

 %1</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Reparação concluída com êxito.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Sincronização concluída com êxito.</translation>
    </message>
    <message>
        <source>Synchronization finished with problems:

%1</source>
        <translation>A sincronização terminou com problemas:

%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Não eliminar</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Memorizar a minha escolha e não voltar a perguntar</translation>
    </message>
</context>
<context>
    <name>QELTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>Concluído!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>Em curso</translation>
    </message>
</context>
<context>
    <name>QELView</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Não é possível escrever %1</translation>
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
        <translation>Informações</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo de encriptação:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de ficheiros:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espaço de armazenamento total:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Caminho físico completo:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Definir palavra-passe do cofre</translation>
    </message>
    <message>
        <source>Repair vault </source>
        <translation>Reparar cofre </translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Pares de sincronização:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Pasta local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Pasta do cofre</translation>
    </message>
    <message>
        <source>Add a folder to synchronise with</source>
        <translation>Adicionar uma pasta com a qual sincronizar</translation>
    </message>
    <message>
        <source>Remove the selected peer</source>
        <translation>Remover o par selecionado</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Escolha uma pasta com a qual sincronizar:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with this vault.</source>
        <translation>A pasta %1 já está sincronizada com este cofre.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>Não foi possível guardar o par de sincronização na pasta do cofre.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be removed.</source>
        <translation>Não foi possível remover o par de sincronização.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Introduza uma nova palavra-passe para encriptar a chave:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Tente novamente e introduza uma palavra-passe</translation>
    </message>
    <message>
        <source>The password must not begin or end with a blank. Please try again.</source>
        <translation>A palavra-passe não pode começar nem terminar com um espaço. Tente novamente.</translation>
    </message>
    <message>
        <source>Please enter the new password again:</source>
        <translation>Introduza novamente a nova palavra-passe:</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>Não foi possível definir a palavra-passe do cofre.</translation>
    </message>
    <message>
        <source>The vault password could not be stored in the vault&apos;s folder. The previous one still applies.</source>
        <translation>Não foi possível guardar a palavra-passe do cofre na pasta do cofre. Continua a aplicar-se a anterior.</translation>
    </message>
    <message>
        <source>The vault password was set.</source>
        <translation>A palavra-passe do cofre foi definida.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progresso da reparação</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Iniciar a reparação do ficheiro de índice</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bem-vindo ao assistente de restauro.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Este assistente irá orientá-lo no processo de restaurar os dados atuais a partir de uma cópia de segurança anterior.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Escolha a localização a restaurar a partir do ficheiro de cópia de segurança e clique em &quot;Seguinte&quot; para continuar.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecione a cópia de segurança a restaurar e clique em &quot;Seguinte&quot; para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Antiguidade</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A chave de encriptação da cópia de segurança selecionada não está disponível. &lt;/p&gt;&lt;p&gt;A cópia de segurança contém uma cópia da chave, mas está protegida por uma palavra-passe.&lt;/p&gt;&lt;p&gt;Introduza a palavra-passe que estava em uso quando a cópia de segurança foi feita e clique em &quot;Seguinte&quot; para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Palavra-passe:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Introduziu uma palavra-passe incorreta. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Volte atrás e tente novamente.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ao clicar em &quot;Restaurar&quot;, substituirá todos os dados do cofre selecionado pelos dados da cópia de segurança.&lt;/p&gt;&lt;p&gt;Clique em &quot;Retroceder&quot; se for necessário fazer alterações antes de continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A restaurar os dados da cópia de segurança.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Não existem outros ficheiros de cópia de segurança disponíveis.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dados restaurados com êxito!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Já pode fechar este assistente e aceder aos dados restaurados.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - Assistente de restauro</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Selecione o cofre a restaurar</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Outro cofre não listado</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Há %1 dias</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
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
        <translation>Selecione abaixo um ficheiro a restaurar:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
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
        <translation>%1 (revisão %2) </translation>
    </message>
    <message>
        <source>The vault file is a link.</source>
        <translation>O ficheiro do cofre é uma ligação.</translation>
    </message>
    <message>
        <source>The revision could not be read whole.</source>
        <translation>Não foi possível ler a revisão completa.</translation>
    </message>
    <message>
        <source>The previous version could not be restored; the file is unchanged.</source>
        <translation>Não foi possível restaurar a versão anterior; o ficheiro não foi alterado.</translation>
    </message>
    <message>
        <source>The vault&apos;s index could not be saved.</source>
        <translation>Não foi possível guardar o índice do cofre.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Vantrel - New Version Available</source>
        <translation>Vantrel - Nova versão disponível</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Vantrel - Updates configuration</source>
        <translation>Vantrel - Configuração de atualizações</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Com que frequência pretende procurar atualizações?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Uma vez por semana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>De duas em duas semanas</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Uma vez por mês</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Procurar atualizações agora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Obrigado por utilizar o %1
Está a utilizar o %1 %2. De momento, não existem atualizações disponíveis.
Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Nova versão disponível</translation>
    </message>
    <message>
        <source>%1 could not check for updates. Please make sure that you are connected to the internet and try again later.</source>
        <translation>O %1 não conseguiu procurar atualizações. Certifique-se de que está ligado à Internet e tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>The download address &quot;%1&quot; is not a secure (https) address.</source>
        <translation>O endereço de transferência &quot;%1&quot; não é um endereço seguro (https).</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Não é possível guardar o ficheiro %1: %2.</translation>
    </message>
    <message>
        <source>The signature of the download is too large.</source>
        <translation>A assinatura da transferência é demasiado grande.</translation>
    </message>
    <message>
        <source>The download is larger than an update can be.</source>
        <translation>A transferência é maior do que uma atualização pode ser.</translation>
    </message>
    <message>
        <source>The download was redirected to an address that is not secure.</source>
        <translation>A transferência foi redirecionada para um endereço que não é seguro.</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>A transferência foi redirecionada demasiadas vezes.</translation>
    </message>
</context>
<context>
    <name>UpdateInstaller</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Não é possível ler &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Não é possível escrever &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>A assinatura da transferência falhou.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>A instalação falhou.</translation>
    </message>
    <message>
        <source>The update holds a link, which is never installed: &quot;%1&quot;</source>
        <translation>A atualização contém uma ligação, que nunca é instalada: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>Não é possível ler &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the way of the update.</source>
        <translation>&quot;%1&quot; está a impedir a atualização.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>Não é possível substituir &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Iniciar agora a sincronização de ficheiros.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Existem %1 ficheiro(s) a sincronizar.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>As informações de versões estão atualizadas.</translation>
    </message>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>O controlo de versões tem de atualizar as informações de %1 ficheiro(s).</translation>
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
        <translation>Criar palavra-passe</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Crie a sua palavra-passe:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirme a sua palavra-passe:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Sugestão de palavra-passe: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pode escrever aqui uma sugestão que o ajude a lembrar-se da sua palavra-passe.&lt;/p&gt;&lt;p&gt;A sugestão é guardada neste computador sem proteção, pelo que nunca deve revelar a sua palavra-passe.&lt;/p&gt;&lt;p&gt;Exemplo: para a palavra-passe &lt;b&gt;pondLisbon&lt;/b&gt; a sugestão poderia ser &lt;b&gt;água&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Força da palavra-passe:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Recomendações para a palavra-passe:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilize mais de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilize maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilize números e caracteres alfanuméricos</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilize caracteres especiais (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>O cofre não tem pasta.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of the file system.</source>
        <translation>A pasta %1 é a raiz do sistema de ficheiros.</translation>
    </message>
    <message>
        <source>The folder %1 is your home folder.</source>
        <translation>A pasta %1 é a sua pasta pessoal.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of a drive.</source>
        <translation>A pasta %1 é a raiz de uma unidade.</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>The repair was cancelled. Nothing was changed.</source>
        <translation>A reparação foi cancelada. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder could not be read completely. Nothing was changed.</source>
        <translation>Não foi possível ler completamente a pasta do cofre. Nada foi alterado.</translation>
    </message>
    <message>
        <source>No encrypted files were found in the vault&apos;s folder. Nothing was changed.</source>
        <translation>Não foram encontrados ficheiros encriptados na pasta do cofre. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The vault is in use. Please try again later. Nothing was changed.</source>
        <translation>O cofre está em utilização. Tente novamente mais tarde. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The previous index was kept.</source>
        <translation>Não foi possível guardar o índice reparado. O índice anterior foi mantido.</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be written to. Nothing was changed.</source>
        <translation>Não é possível escrever na pasta %1. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The restore was cancelled. Nothing was changed.</source>
        <translation>O restauro foi cancelado. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely (is the disk full?). Nothing was changed.</source>
        <translation>Não foi possível copiar completamente a cópia de segurança (o disco está cheio?). Nada foi alterado.</translation>
    </message>
    <message>
        <source>The key of this backup does not open the vault index it holds. Nothing was changed.</source>
        <translation>A chave desta cópia de segurança não abre o índice de cofre que esta contém. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The vault index in this backup is missing or damaged. Nothing was changed.</source>
        <translation>O índice de cofre desta cópia de segurança está em falta ou danificado. Nada foi alterado.</translation>
    </message>
    <message>
        <source>This vault is no longer in your vault list.</source>
        <translation>Este cofre já não está na sua lista de cofres.</translation>
    </message>
    <message>
        <source>The folder of vault %1 cannot be found. Connect the drive that holds it and try again.</source>
        <translation>Não é possível encontrar a pasta do cofre %1. Ligue a unidade que a contém e tente novamente.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced (is it in use?). Nothing was changed.</source>
        <translation>Não foi possível substituir a pasta do cofre %1 (está em utilização?). Nada foi alterado.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced. Nothing was changed.</source>
        <translation>Não foi possível substituir a pasta do cofre %1. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1). Your vault was left as it was.</source>
        <translation>Não foi possível abrir o cofre restaurado (%1). O seu cofre foi deixado como estava.</translation>
    </message>
    <message>
        <source>The vault was restored, but its index could not be saved.</source>
        <translation>O cofre foi restaurado, mas não foi possível guardar o respetivo índice.</translation>
    </message>
    <message>
        <source>This backup holds no readable vault version file.</source>
        <translation>Esta cópia de segurança não contém nenhum ficheiro de versão de cofre legível.</translation>
    </message>
    <message>
        <source>This vault is already in your vault list: choose it by its name to restore it.</source>
        <translation>Este cofre já está na sua lista de cofres: escolha-o pelo nome para o restaurar.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Escolha a pasta onde pretende guardar o cofre.</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty. Please choose another folder.</source>
        <translation>A pasta %1 já existe e não está vazia. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1).</source>
        <translation>Não foi possível abrir o cofre restaurado (%1).</translation>
    </message>
</context>
<context>
    <name>VaultStatus</name>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Proteção do cofre: %1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% utilizado)</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1 itens)</translation>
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
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Mostrar texto simples</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Nível de segurança</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Tempo real</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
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
        <translation>Repor</translation>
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
        <translation>Contrato de licença de utilizador final</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik End User License Agreement&lt;/h3&gt;&lt;p&gt;This agreement covers the Dravik USB flash drive and the software supplied with it.&lt;/p&gt;&lt;p&gt;1. You may use the supplied software with the Dravik flash drive that it came with.&lt;/p&gt;&lt;p&gt;2. Dravik gives no warranty for the software beyond what the law requires, and is not liable for any loss of data.&lt;/p&gt;&lt;p&gt;3. Keep your password safe: files protected with it cannot be recovered without it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Contrato de licença de utilizador final da Dravik&lt;/h3&gt;&lt;p&gt;Este contrato abrange a unidade flash USB Dravik e o software fornecido com a mesma.&lt;/p&gt;&lt;p&gt;1. Pode utilizar o software fornecido com a unidade flash Dravik com a qual foi entregue.&lt;/p&gt;&lt;p&gt;2. A Dravik não oferece qualquer garantia para o software para além da exigida por lei e não é responsável por qualquer perda de dados.&lt;/p&gt;&lt;p&gt;3. Guarde a sua palavra-passe em segurança: os ficheiros protegidos com ela não podem ser recuperados sem ela.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Aceito os termos da licença</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Vantrel&amp;#8482; software for Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The Vantrel&amp;#8482; software on this drive is licensed to you under the Vantrel&amp;#8482; End User License Agreement, supplied with it as part of the Dravik edition.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Software Vantrel&amp;#8482; para Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;O software Vantrel&amp;#8482; desta unidade é-lhe licenciado ao abrigo do Contrato de licença de utilizador final do Vantrel&amp;#8482;, fornecido com o mesmo como parte da edição Dravik.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
</context>
<context>
    <name>dravik_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Proteção de dados</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 formas de proteger os seus ficheiros</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Arraste e largue ficheiros no ecrã principal</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copie e cole ficheiros no ecrã principal</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Clique no botão &quot;Adicionar ficheiros&quot; para procurar e adicionar ficheiros</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Utilize a cópia de segurança de dados para proteger os seus dados contra perdas</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Não voltar a mostrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Contrato de licença de utilizador final</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Contrato de licença de utilizador final do Vantrel&amp;#8482;&lt;/h3&gt;&lt;p&gt;Leia estes termos antes de utilizar o Vantrel&amp;#8482;. Ao assinalar a caixa abaixo, aceita-os.&lt;/p&gt;&lt;p&gt;1. O Vantrel&amp;#8482; é licenciado, não vendido. Pode instalá-lo e utilizá-lo nos computadores e unidades flash que possui ou controla.&lt;/p&gt;&lt;p&gt;2. É responsável pela sua palavra-passe principal. Os ficheiros de um cofre não podem ser recuperados sem ela: guarde-a num local seguro e faça cópias de segurança dos seus cofres.&lt;/p&gt;&lt;p&gt;3. Não pode fazer engenharia inversa, revender nem redistribuir o programa, exceto na medida permitida por lei.&lt;/p&gt;&lt;p&gt;4. O programa é fornecido &amp;quot;tal como está&amp;quot;, sem qualquer tipo de garantia. O fabricante não é responsável por qualquer perda de dados nem por danos resultantes da sua utilização.&lt;/p&gt;&lt;p&gt;5. O programa pode contactar o serviço de atualizações do fabricante para procurar novas versões. Não é enviado o conteúdo de nenhum ficheiro nem nenhuma palavra-passe.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Aceito os termos da licença</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
</context>
</TS>
