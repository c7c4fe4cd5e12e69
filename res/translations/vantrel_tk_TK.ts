<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tk_TK" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Yazılım Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Geçerli Boyut</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Son Yedekleme</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Seçimi Kaldır</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Yedekle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>%1 - Backup data</source>
        <translation>%1 - Verileri yedekle</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 gün önce</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Az önce</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>The backup was cancelled. Vaults backed up: %1.</source>
        <translation>Yedekleme iptal edildi. Yedeklenen kasalar: %1.</translation>
    </message>
    <message>
        <source>The backup of these vaults failed: %1. Their older backups were kept.</source>
        <translation>Şu kasaların yedeklenmesi başarısız oldu: %1. Eski yedekleri korundu.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Yedekleme başarıyla tamamlandı.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Geçerli parolanızı girin:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Sanal klavye</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Yeni parolanızı girin:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>Yeni parolanızı doğrulayın:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Parola İpucu: (isteğe bağlı)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;You can type a password hint here, to help you remember your password. &lt;/p&gt;&lt;p&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/p&gt;&lt;p&gt;enough that nobody can guess your password. &lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;riverOtters&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;Parolanızı hatırlamanıza yardımcı olması için buraya bir parola ipucu yazabilirsiniz. &lt;/p&gt;&lt;p&gt;Size parolanızı hatırlatacak kadar açık, ama kimsenin parolanızı &lt;/p&gt;&lt;p&gt;tahmin edemeyeceği kadar belirsiz bir sözcük ya da ifade seçmeye çalışın. &lt;/p&gt;&lt;p&gt;Örnek: &lt;b&gt;riverOtters&lt;/b&gt; parolası için ipucu &lt;b&gt;su&lt;/b&gt; olabilir.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Parola Gücü:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Parola Önerileri:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6 karakterden uzun bir parola kullanın</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Büyük ve küçük harf kullanın</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Rakam ve harf kullanın</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Özel karakterler kullanın (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint must not contain the password. Please choose another hint.</source>
        <translation>Parola ipucu parolanın kendisini içermemelidir. Lütfen başka bir ipucu seçin.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Dosyayı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Bu soruyu bir daha sorma.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>CopyProgressWindow</name>
    <message>
        <source>Copy File</source>
        <translation>Dosyayı Kopyala</translation>
    </message>
    <message>
        <source>Copying File &apos;%1&apos;</source>
        <translation>&apos;%1&apos; dosyası kopyalanıyor</translation>
    </message>
</context>
<context>
    <name>DravikRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Hoş Geldiniz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;Günümüzün dijital dünyasında gönül rahatlığı&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;The latest encryption technology now keeps your files in &lt;span style=&quot;color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;. Nobody can reach your private documents, photos or other files if your Dravik USB flash drive is lost or falls into the wrong hands.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;You can back your data up at any time with the included Backup utility.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;En yeni şifreleme teknolojisi artık dosyalarınızı &lt;span style=&quot;color:#00aa00;&quot;&gt;güvenli dosya deposunda&lt;/span&gt; tutuyor. Dravik USB flash belleğiniz kaybolsa ya da yanlış ellere geçse bile kimse özel belgelerinize, fotoğraflarınıza veya diğer dosyalarınıza erişemez.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;Birlikte gelen Yedekleme aracıyla verilerinizi istediğiniz zaman yedekleyebilirsiniz.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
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
        <translation>Normal bir dosya değil</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 for vault drives cannot be used.</source>
        <translation>Kasa sürücüleri için %1 klasörü kullanılamıyor.</translation>
    </message>
    <message>
        <source>No folder for the drive of %1.</source>
        <translation>%1 sürücüsü için klasör yok.</translation>
    </message>
    <message>
        <source>FUSE is not available (%1)</source>
        <translation>FUSE kullanılamıyor (%1)</translation>
    </message>
    <message>
        <source>fusermount3 is not installed (package fuse3)</source>
        <translation>fusermount3 kurulu değil (fuse3 paketi)</translation>
    </message>
    <message>
        <source>FUSE could not start</source>
        <translation>FUSE başlatılamadı</translation>
    </message>
    <message>
        <source>FUSE could not mount %1</source>
        <translation>FUSE, %1 öğesini bağlayamadı</translation>
    </message>
    <message>
        <source>the NFS mount failed (%1)</source>
        <translation>NFS bağlama işlemi başarısız oldu (%1)</translation>
    </message>
    <message>
        <source>The vault %1 cannot be shown as a drive: %2. The vault stays open in this window.</source>
        <translation>%1 kasası sürücü olarak gösterilemiyor: %2. Kasa bu pencerede açık kalır.</translation>
    </message>
    <message>
        <source>only the administrator may mount NFS</source>
        <translation>NFS bağlamayı yalnızca yönetici yapabilir</translation>
    </message>
    <message>
        <source>the NFS client is not installed</source>
        <translation>NFS istemcisi kurulu değil</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are sent over https only</source>
        <translation>Kimlik bilgileri yalnızca https üzerinden gönderilir</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Uzak sunucuyla bağlantı zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>The reply is larger than expected</source>
        <translation>Yanıt beklenenden büyük</translation>
    </message>
</context>
<context>
    <name>LocalDrop</name>
    <message>
        <source>Moving file...</source>
        <translation>Dosya taşınıyor...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Dosya kopyalanıyor...</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>Öğenin şifresi çözülüyor...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Dosya silmeyi onayla</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Lütfen dosyaların çıkarılacağı klasörü seçin:</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Şifrelenecek Dosyaları Seçin</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Şifrele</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Buraya dosya eklenemez.</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>Özgün dosyaları bilgisayarınızdan tamamen kaldırmak ister misiniz?</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>Özgün dosyaları bilgisayarınızdan güvenli biçimde silmek üzeresiniz. Bu dosyalar kaldırıldıktan sonra geri getirilemez. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Dosya kopyalanıyor...</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exist. Would you like to replace the existing file?</source>
        <translation>&apos;%1&apos; dosyası zaten var. Var olan dosyayı değiştirmek ister misiniz?</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>Klasör kopyalanıyor...</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is exisitng. Would you like to replace the existing folder?</source>
        <translation>&apos;%1&apos; klasörü zaten var. Var olan klasörü değiştirmek ister misiniz?</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1. It will be saved again shortly.</source>
        <translation>Kasa listesi %1 konumuna kaydedilemedi. Kısa süre içinde yeniden kaydedilecek.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. It will be saved again shortly.</source>
        <translation>%1 kasası kaydedilemedi. Kısa süre içinde yeniden kaydedilecek.</translation>
    </message>
    <message>
        <source>The folder of the vault %1 cannot be reached. The change is kept and saved once the vault&apos;s drive is back.</source>
        <translation>%1 kasasının klasörüne erişilemiyor. Değişiklik saklanıyor ve kasanın sürücüsü yeniden bağlandığında kaydedilecek.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>Kullanılan USB sürücüsü çıkarıldığı için %1 devam edemiyor. %1 uygulamasından çıkmak için Tamam&apos;a tıklayın</translation>
    </message>
    <message numerus="yes">
        <source>%n vault(s) could not be loaded from the drive that was attached.</source>
        <translation>
            <numerusform>Takılan sürücüden %n kasa yüklenemedi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Parolanız doğru değil. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>En fazla oturum açma denemesi sayısını (10) aştınız. Yeniden oturum açmayı denemeden önce 1 dakika beklemelisiniz.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Dosya sistemleri dosyası okunamadı (hata=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Flash belleğinizdeki kasa bulunamıyor. Yeni bir kasa oluşturmak ister misiniz?</translation>
    </message>
    <message>
        <source>Failure writing the filesystems file. Please try again.</source>
        <translation>Dosya sistemleri dosyası yazılamadı. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kasa yapısı yazılamadı. Program devam edemiyor.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Parola İpucu</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Belirttiğiniz adda bir kasa zaten var. Başka bir kasa adı belirtip yeniden deneyin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as the name of a vault. Please choose a folder with another name.</source>
        <translation>&quot;%1&quot; bir kasa adı olarak kullanılamaz. Lütfen başka adlı bir klasör seçin.</translation>
    </message>
    <message>
        <source>The selected folder already holds a vault. Use &quot;Add Existing Vault&quot; to add it.</source>
        <translation>Seçilen klasörde zaten bir kasa var. Eklemek için &quot;Var Olan Kasayı Ekle&quot; komutunu kullanın.</translation>
    </message>
    <message>
        <source>A vault cannot be made in the program&apos;s settings folder.</source>
        <translation>Programın ayarlar klasöründe kasa oluşturulamaz.</translation>
    </message>
    <message>
        <source>The selected folder lies inside the vault &quot;%1&quot; or holds it. Please choose another folder.</source>
        <translation>Seçilen klasör &quot;%1&quot; kasasının içinde bulunuyor ya da onu içeriyor. Lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Lütfen yeni kasa için bir konum seçin:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>&quot;%1&quot; klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. The vault was not created.</source>
        <translation>Kasa yapısı yazılamadı. Kasa oluşturulmadı.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written. The vault was not created.</source>
        <translation>Yeni kasanın anahtar dosyası yazılamadı. Kasa oluşturulmadı.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be written. The vault was not created.</source>
        <translation>Kasa listeniz yazılamadı. Kasa oluşturulmadı.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Lütfen var olan kasanızın (kasalarınızın) klasörünü seçin:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Seçilen klasörde kasa yok.</translation>
    </message>
    <message>
        <source>A vault with the same name already exists.</source>
        <translation>Aynı adda bir kasa zaten var.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>Lütfen yeni bir ad girin</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Kasanın kilidini açmak için parolanızı girin:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Lütfen yeniden deneyin ve bir parola girin</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read.</source>
        <translation>Bu kasanın anahtar dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Bu, kasanın doğru parolası değil. Yeniden denemek ister misiniz?</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read (err=%1).</source>
        <translation>Bu kasanın dizini okunamıyor (hata=%1).</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read.</source>
        <translation>Bu kasanın dizini okunamıyor.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Bu kasa eklenemedi. Hata: %1</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 parolanızın süresi doldu. En yüksek güvenlik düzeyi için parolanızı sık sık değiştirmeniz önerilir. Şimdi değiştirmek ister misiniz?</translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - Parolayı Değiştir</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Girilen geçerli parola yanlış. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Your password could not be changed, because the list of your vaults could not be written. Your current password stays valid.</source>
        <translation>Kasa listeniz yazılamadığı için parolanız değiştirilemedi. Geçerli parolanız geçerli olmaya devam ediyor.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Seçilen dosyalar şuraya çıkarıldı: [%1]</translation>
    </message>
    <message>
        <source>Not all selected files could be extracted to: [%1]</source>
        <translation>Seçilen dosyaların tümü şuraya çıkarılamadı: [%1]</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Günlük kaydı etkinleştirildi. Günlük dosyası şurada oluşturulacak:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 zaten çalışıyor.</translation>
    </message>
    <message>
        <source>The temporary folder for opened files cannot be used:
%1</source>
        <translation>Açılan dosyalar için geçici klasör kullanılamıyor:
%1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Seçilen kasayı gerçekten kaldırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Seçilen öğe bir kasa değil.</translation>
    </message>
    <message>
        <source>The vault cannot be disconnected while files are being transferred.</source>
        <translation>Dosyalar aktarılırken kasanın bağlantısı kesilemez.</translation>
    </message>
    <message>
        <source>The key file of the vault %1 cannot be written, so the vault could not be added again later. It stays connected.</source>
        <translation>%1 kasasının anahtar dosyası yazılamıyor, bu nedenle kasa daha sonra yeniden eklenemez. Kasa bağlı kalıyor.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Nasıl Yapılır</translation>
    </message>
    <message>
        <source>No valid installation of Vantrel detected. Would you like to register a device now?</source>
        <translation>Geçerli bir Vantrel kurulumu bulunamadı. Şimdi bir aygıt kaydetmek ister misiniz?</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Kayıt</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Bu kasa yüklenemedi. Başka bir bilgisayarda bulunuyor olabilir ya da özgün kasa dosyası elle kaldırılmış olabilir.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Kasayı Yükle</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Kasanın konumuna erişilebiliyor ancak kasa yüklenemedi. Kasayı onarmayı denemek ister misiniz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Bu kasa yüklenemedi. Başka bir bilgisayarda bulunuyor olabilir ya da özgün kasa dosyası elle kaldırılmış olabilir. Hata: %1</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: the private folder for opened files cannot be used.</source>
        <translation>[%1] dosyası açılamıyor: açılan dosyalar için özel klasör kullanılamıyor.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>Bu dosya zaten açık ya da kullanımda. Hata: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or a program launcher. Opening it starts it. Do you want to open it?</source>
        <translation>&quot;%1&quot; bir program ya da program başlatıcısı. Açmak onu çalıştırır. Açmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened: the desktop&apos;s program for opening documents (xdg-open) could not be started.</source>
        <translation>[%1] belgesi açılamadı: masaüstünün belge açma programı (xdg-open) başlatılamadı.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>[%1] belgesini açmak için belirlenmiş varsayılan bir uygulama yok</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop);;All files (*)</source>
        <translation>Uygulama Dosyaları (*.desktop);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>The folder to add to is no longer available.</source>
        <translation>Eklenecek klasör artık kullanılamıyor.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Yedekleme konumunda hiç yedek dosyanız yok</translation>
    </message>
    <message>
        <source>The vault was restored, but the list of vaults could not be saved. It will be saved again shortly.</source>
        <translation>Kasa geri yüklendi, ancak kasa listesi kaydedilemedi. Kısa süre içinde yeniden kaydedilecek.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Kasanızda hiç veri bulunmadığı için yedeklenecek bir şey yok.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>%1 kasası yok.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Yedekleniyor...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Yedekleme başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>The backup was cancelled. Your older backups were kept.</source>
        <translation>Yedekleme iptal edildi. Eski yedekleriniz korundu.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed (is the disk full?). Your older backups were kept.</source>
        <translation>%1 kasasının yedeklenmesi başarısız oldu (disk dolu mu?). Eski yedekleriniz korundu.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be copied or cut because its name or the name of a folder above it holds the character |. Rename it first.</source>
        <translation>&apos;%1&apos; kopyalanamaz veya kesilemez, çünkü adında ya da üstündeki bir klasörün adında | karakteri var. Önce yeniden adlandırın.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Bu konumda aynı adda bir dosya zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Items can only be copied or moved between vaults that have the same password and encryption method. These items were left where they are:
%1</source>
        <translation>Öğeler yalnızca parolası ve şifreleme yöntemi aynı olan kasalar arasında kopyalanabilir veya taşınabilir. Şu öğeler yerinde bırakıldı:
%1</translation>
    </message>
    <message>
        <source>These items could not be moved:
%1</source>
        <translation>Şu öğeler taşınamadı:
%1</translation>
    </message>
    <message>
        <source>These items could not be copied:
%1</source>
        <translation>Şu öğeler kopyalanamadı:
%1</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Öğeler taşınıyor...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Öğe kopyalanıyor...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Öğe taşınıyor...</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Seçilen öğeleri gerçekten silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>[%1] adlı kasayı silmeyi seçtiniz. Bu kasadaki tüm dosyalar da silinecek. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Lütfen yeni klasörünüz için bir ad girin:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>&apos;%1&apos; dizini oluşturulamadı</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Burada klasör oluşturamazsınız.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>%1 klasörü, her platformda izin verilmeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Belirttiğiniz adda bir klasör zaten var. Başka bir klasör adı belirtip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Seçilen klasörü gerçekten kaldırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Seçilen öğe bir klasör değil.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Lütfen yeni bir ad girin:                                        </translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>%1 dosya adı, her platformda izin verilmeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Belirttiğiniz adda bir öğe zaten var. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Uygulama dosyayı yeniden adlandıramıyor</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>Bu klasörü kalıcı olarak silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>Bu dosyayı kalıcı olarak silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>Bu %1 öğeyi kalıcı olarak silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be opened:
%2</source>
        <translation>&quot;%1&quot; kasası açılamadı:
%2</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Dosya adı uzantısı değişecek. Gerçekten yeniden adlandırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Lütfen bu klasörün eşitleneceği klasörü seçin:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with %2.</source>
        <translation>%1 klasörü zaten %2 ile eşitleniyor.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>Eşitleme ortağı kasanın klasörüne kaydedilemedi.</translation>
    </message>
    <message>
        <source>The vault %1 is not mounted as a drive.</source>
        <translation>%1 kasası sürücü olarak bağlı değil.</translation>
    </message>
    <message>
        <source>The file manager could not be started.</source>
        <translation>Dosya yöneticisi başlatılamadı.</translation>
    </message>
    <message>
        <source>The web browser could not be started. The support page is %1</source>
        <translation>Web tarayıcısı başlatılamadı. Destek sayfası: %1</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Hakkında</translation>
    </message>
    <message>
        <source>Please wait until the current transfer of files has finished.</source>
        <translation>Lütfen geçerli dosya aktarımı bitene kadar bekleyin.</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Güncellemeler denetleniyor... lütfen bekleyin</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Yeni Sürüm Var</translation>
    </message>
    <message>
        <source>%1 - Update Configuration</source>
        <translation>%1 - Güncelleme Yapılandırması</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Başarısız: %1</translation>
    </message>
    <message>
        <source>Downloading the update...</source>
        <translation>Güncelleme indiriliyor...</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>İndirme imzası doğrulanamadı.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Uygulama güncellenemedi.</translation>
    </message>
    <message>
        <source>The update was downloaded and checked, but %1 is installed in a folder that it cannot change (&quot;%2&quot;). Please install the update with your system&apos;s software tools.</source>
        <translation>Güncelleme indirildi ve denetlendi, ancak %1 değiştiremediği bir klasörde kurulu (&quot;%2&quot;). Lütfen güncellemeyi sisteminizin yazılım araçlarıyla kurun.</translation>
    </message>
    <message>
        <source>The update has been installed. %1 will now close; start it again to use the new version.</source>
        <translation>Güncelleme kuruldu. %1 şimdi kapanacak; yeni sürümü kullanmak için yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[Dil Seçin]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Parolanızı Girin</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Oturum Aç</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Parolanızı mı unuttunuz?</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Kasam</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Ara...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Bilgisayarım</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Ana Araç Çubuğu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Yeni Klasör</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Yeni Kasa</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Yeni Flash Bellek</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Var Olan Kasayı Ekle</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Kasanın Bağlantısını Kes</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Dosya Ekle</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>Dosyaları Kaydet...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Klasöre Taşı...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Eşitle</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Eşitleme Ortağı Ekle</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Parolayı Değiştir</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Kasa Verilerini Yedekle</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Kasa Verilerini Geri Yükle</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Seçenekler...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Simgeler</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>Çevrimiçi Destek Al</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Güncellemeleri Denetle</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Sürüm Takibi</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Geri Git</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>İleri Git</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Ana Sayfaya Git</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Önceki sürümleri göster</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Finder&apos;da Göster</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Kasayı Yedekle</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Klasörü Kaldır</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Mükemmel</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>İyi</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Zayıf</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Oluşturulma Tarihi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Buraya bir kasa ekleyin</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Buraya bir dosya ekleyin ya da klasör oluşturun</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Parolalar eşleşmiyor</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Sanal Klavye</translation>
    </message>
    <message>
        <source>The vault index is damaged.</source>
        <translation>Kasa dizini hasarlı.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Yinelenen öğe adı.</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Flash Bellek</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Evet </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Hayır </translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Öğe taşınıyor...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Öğe kopyalanıyor...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Öğeler işleniyor...</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>New Flash Drive</source>
        <translation>Yeni Flash Bellek</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Yeni aygıt sihirbazına hoş geldiniz.

Bu sihirbaz, yeni bir bağımsız flash belleği yapılandırma sürecinde size yol gösterecek.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Lütfen aşağıdaki listeden bir USB sürücüsü seçin </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Donanım Kimliği</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Vantrel is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Vantrel, USB flash belleğinizi taşınabilir yapmak için verileri indiriyor ve kopyalıyor. Bu işlem birkaç dakika sürebilir</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Kurulum dosyaları indiriliyor</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Veriler flash belleğe kopyalanıyor</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Aygıt başarıyla yapılandırıldı!

Artık bu sihirbazı kapatıp aygıtı çıkarabilirsiniz.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand alone flash drive.
</source>
        <translation>Yeni aygıt sihirbazına hoş geldiniz.

Bu sihirbaz, yeni bir bağımsız flash belleği yapılandırma sürecinde size yol gösterecek.
</translation>
    </message>
    <message>
        <source>Please drag a flash drive onto the area below:</source>
        <translation>Lütfen bir flash belleği aşağıdaki alana sürükleyin:</translation>
    </message>
    <message>
        <source>This flash drive has already been set up for %1: it holds its settings. Nothing on the drive has been changed.</source>
        <translation>Bu flash bellek zaten %1 için ayarlanmış: ayarlarını içeriyor. Sürücüde hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>This flash drive already holds a vault in &quot;%1&quot;. It has been left as it is; use Add Existing Vault to open it.</source>
        <translation>Bu flash bellekte &quot;%1&quot; konumunda zaten bir kasa var. Olduğu gibi bırakıldı; açmak için Var Olan Kasayı Ekle komutunu kullanın.</translation>
    </message>
    <message>
        <source>The download address of the portable program is not valid.</source>
        <translation>Taşınabilir programın indirme adresi geçerli değil.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>İndirilen pakette flash belleğe kopyalanacak bir program yok.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive. Please make sure that the drive has enough free space and is not write-protected, then try again.

%1</source>
        <translation>Taşınabilir program flash belleğe tam olarak kopyalanamadı. Lütfen sürücüde yeterli boş alan olduğundan ve yazmaya karşı korumalı olmadığından emin olup yeniden deneyin.

%1</translation>
    </message>
    <message>
        <source>The settings cannot be written to the flash drive. Please make sure that the drive can be written to, then try again.</source>
        <translation>Ayarlar flash belleğe yazılamıyor. Lütfen sürücüye yazılabildiğinden emin olup yeniden deneyin.</translation>
    </message>
    <message>
        <source>The vault could not be created on the flash drive.</source>
        <translation>Kasa flash bellekte oluşturulamadı.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>Kasa listesi &quot;%1&quot; konumuna kaydedilemiyor. Lütfen sürücünün takılı olduğundan ve yazılabildiğinden emin olup yeniden deneyin.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the folder can be written to, then try again.</source>
        <translation>Kasa listesi &quot;%1&quot; konumuna kaydedilemiyor. Lütfen klasöre yazılabildiğinden emin olup yeniden deneyin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>&quot;%1&quot; konumunda zaten bir kasa var. Olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kasa yapısı yazılamadı. Program devam edemiyor.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Zaman Aşımları</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Uygulama zaman aşımı</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Dakika olarak zaman aşımı:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Zaman Aşımı Devre Dışı</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Parola geçerlilik süresi</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Gün olarak geçerlilik süresi:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Dosya silme onayı</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Varsayılana döndür</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Şifreleme</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Tercih edilen şifreleme yöntemi:</translation>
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
        <translation>Konumlar</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Yedekleme seçenekleri</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Yedekleme konumu</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Uygulama Verileri</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Belgelerim</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Yedek saklama</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Otomatik yedek saklamayı etkinleştir</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Saklanacak yedek sayısı:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Bağlama seçenekleri</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Bağlama konumu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>Bu seçenek etkinleştirildiğinde kullanıcı tek tek kasaların parolasını değiştirebilir.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Ayrı kasa parolası seçeneğini etkinleştir</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Otomatik Başlat</translation>
    </message>
    <message>
        <source>Startup on login</source>
        <translation>Oturum açıldığında başlat</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Otomatik Oturum Açma</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>hatırlanan parolayı sıfırla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Bu değişikliklerin geçerli olması için uygulamayı yeniden başlatmanız gerekecek</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;Çıkmadan veya flash belleğinizi çıkarmadan önce lütfen yedeklemenin tamamlanmasını bekleyin. Kasanızda depoladığınız veri miktarına bağlı olarak yedekleme birkaç dakika sürebilir.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Hedef klasörü seçin:</translation>
    </message>
</context>
<context>
    <name>QELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>%1 dosyası okumak için açılamıyor
Hata: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>%1 dosyası yazmak için açılamıyor
Hata: %2</translation>
    </message>
    <message>
        <source>The destination is a link</source>
        <translation>Hedef bir bağlantı</translation>
    </message>
</context>
<context>
    <name>QELFile</name>
    <message>
        <source>File without a container.</source>
        <translation>Kapsayıcısı olmayan dosya.</translation>
    </message>
    <message>
        <source>Invalid file name.</source>
        <translation>Geçersiz dosya adı.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>%1 dosyası yok</translation>
    </message>
    <message>
        <source>Encryption failed.</source>
        <translation>Şifreleme başarısız oldu.</translation>
    </message>
    <message>
        <source>Invalid Crypto Worker.</source>
        <translation>Geçersiz şifreleme işçisi.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>Şifrelenmiş dosya yok.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>[%1] dosyası kilitli.
Lütfen bu dosyayı kilitleyen uygulamayı kapatıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>Decryption failed.</source>
        <translation>Şifre çözme başarısız oldu.</translation>
    </message>
    <message>
        <source>Another file is being encrypted or decrypted.</source>
        <translation>Başka bir dosya şifreleniyor veya şifresi çözülüyor.</translation>
    </message>
</context>
<context>
    <name>QELKey</name>
    <message>
        <source>The password contains characters that cannot be used in a password. Please use only letters, digits and signs of Western European languages.</source>
        <translation>Parola, parolada kullanılamayan karakterler içeriyor. Lütfen yalnızca Batı Avrupa dillerinin harflerini, rakamlarını ve işaretlerini kullanın.</translation>
    </message>
</context>
<context>
    <name>QELProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Şifreleniyor...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Tahmini Tamamlanma Süresi: 0.00 dakika</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tahmini Tamamlanma Süresi:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>saat</translation>
    </message>
</context>
<context>
    <name>QELRegister</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>· Welcome</source>
        <translation>· Hoş Geldiniz</translation>
    </message>
    <message>
        <source>. Choose device</source>
        <translation>. Aygıt seçin</translation>
    </message>
    <message>
        <source>· Create a password </source>
        <translation>· Parola oluşturun </translation>
    </message>
    <message>
        <source>. Configuring</source>
        <translation>. Yapılandırılıyor</translation>
    </message>
    <message>
        <source>· Complete</source>
        <translation>· Tamamlandı</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; Son Kullanıcı Lisans Sözleşmesi&lt;/h3&gt;&lt;p&gt;Lütfen Vantrel&amp;#8482; uygulamasını kullanmadan önce bu koşulları okuyun. Aşağıdaki kutuyu işaretleyerek bu koşulları kabul etmiş olursunuz.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; satılmaz, lisanslanır. Programı sahibi olduğunuz veya denetiminizde bulunan bilgisayarlara ve flash belleklere kurup kullanabilirsiniz.&lt;/p&gt;&lt;p&gt;2. Ana parolanızdan siz sorumlusunuz. Bir kasadaki dosyalar bu parola olmadan geri getirilemez: parolanızı güvenli bir yere not edin ve kasalarınızın yedeklerini alın.&lt;/p&gt;&lt;p&gt;3. Yasaların izin verdiği durumlar dışında programa tersine mühendislik uygulayamaz, programı yeniden satamaz veya dağıtamazsınız.&lt;/p&gt;&lt;p&gt;4. Program, hiçbir türde garanti olmaksızın &amp;quot;olduğu gibi&amp;quot; sağlanır. Üretici, herhangi bir veri kaybından veya programın kullanımından doğan zararlardan sorumlu değildir.&lt;/p&gt;&lt;p&gt;5. Program, yeni sürümleri denetlemek için üreticinin güncelleme hizmetine bağlanabilir. Hiçbir dosya içeriği ve hiçbir parola gönderilmez.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Lisans koşullarını kabul ediyorum</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Welcome to Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Thank you for choosing Vantrel&amp;#8482; data protection software, the smart way to protect your private digitall files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Vantrel&amp;#8482; uygulamasına hoş geldiniz&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Özel dijital dosyalarınızı korumanın akıllı yolu olan Vantrel&amp;#8482; veri koruma yazılımını seçtiğiniz için teşekkür ederiz.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Bu bilgisayara kur</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>ana makine adı:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>kimlik:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Bu Flash Belleğe kur</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below</source>
        <translation>Lütfen aşağıdaki listeden bir USB sürücüsü seçin</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Donanım Kimliği</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Create Password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Parola Oluşturun&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Parolanızı oluşturun:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Sanal klavye</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Parolanızı doğrulayın:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Parola İpucu: (isteğe bağlı)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parolanızı hatırlamanıza yardımcı olması için buraya bir parola ipucu yazabilirsiniz.&lt;/p&gt;&lt;p&gt;İpucu bu bilgisayarda korumasız saklanır, bu nedenle parolanızı asla ele vermemelidir.&lt;/p&gt;&lt;p&gt;Örnek: &lt;b&gt;pondLisbon&lt;/b&gt; parolası için ipucu &lt;b&gt;su&lt;/b&gt; olabilir.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Parola Gücü:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6 karakterden uzun bir parola kullanın</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Büyük ve küçük harf kullanın</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Rakam ve harf kullanın</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Özel karakterler kullanın (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Kurulum Tamamlandı</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Your vault and settings are ready on the flash drive. The portable program was not copied onto the drive: open the drive&apos;s vault with Vantrel on this computer.</source>
        <translation>Kasanız ve ayarlarınız flash bellekte hazır. Taşınabilir program sürücüye kopyalanmadı: sürücüdeki kasayı bu bilgisayardaki Vantrel ile açın.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kasa yapısı yazılamadı. Program devam edemiyor.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>Kasa listesi &quot;%1&quot; konumuna kaydedilemiyor. Lütfen sürücünün takılı olduğundan ve yazılabildiğinden emin olup yeniden deneyin.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Kasanın kilidini açmak için parolanızı girin:</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Bu, kasanın doğru parolası değil. Yeniden denemek ister misiniz?</translation>
    </message>
    <message>
        <source>The vault in &quot;%1&quot; cannot be opened.</source>
        <translation>&quot;%1&quot; konumundaki kasa açılamıyor.</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Bilgisayarınızda zaten bir kasa var. Bu kasayı kullanmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Flash bellekte zaten bir kasa var. Bu kasayı kullanmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>Parolanız en az altı karakterden oluşmalıdır. Lütfen doğru girdiğinizden emin olun.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>Parolalarınız eşleşmiyor. Lütfen ikisini de doğru girdiğinizden emin olun.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>&quot;%1&quot; konumunda zaten bir kasa var. Olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Please make sure that the folder can be written to, then try again.</source>
        <translation>Ayarlar dosyası yazılamıyor. Lütfen klasöre yazılabildiğinden emin olup yeniden deneyin.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>İndirilen pakette flash belleğe kopyalanacak bir program yok.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive:
%1</source>
        <translation>Taşınabilir program flash belleğe tam olarak kopyalanamadı:
%1</translation>
    </message>
</context>
<context>
    <name>QELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Eşitleme</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Eşitleme ilerlemesi:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Eşitleme</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Dosya Silme Doğrulaması</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Aşağıda listelenen dosya kalıcı olarak silinecek. Devam etmek istiyor musunuz?
Devam ederseniz bu dosyayı geri getiremezsiniz.

 %1</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Onarım başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Eşitleme başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>Synchronization finished with problems:

%1</source>
        <translation>Eşitleme sorunlarla tamamlandı:

%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Silme</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Seçimimi hatırla ve bir daha sorma</translation>
    </message>
</context>
<context>
    <name>QELTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>Tamamlandı!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>Sürüyor</translation>
    </message>
</context>
<context>
    <name>QELView</name>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 yazılamıyor</translation>
    </message>
</context>
<context>
    <name>QelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Şifreleme türü:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Toplam dosya sayısı:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Toplam depolama alanı:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Tam Fiziksel Yol:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Kasa Parolası Belirle</translation>
    </message>
    <message>
        <source>Repair vault </source>
        <translation>Kasayı onar </translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Eşitleme</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Eşitleme ortakları:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Ana makine</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Yerel klasör</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Kasa klasörü</translation>
    </message>
    <message>
        <source>Add a folder to synchronise with</source>
        <translation>Eşitlenecek bir klasör ekle</translation>
    </message>
    <message>
        <source>Remove the selected peer</source>
        <translation>Seçilen ortağı kaldır</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Eşitle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Lütfen eşitlenecek bir klasör seçin:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with this vault.</source>
        <translation>%1 klasörü zaten bu kasayla eşitleniyor.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>Eşitleme ortağı kasanın klasörüne kaydedilemedi.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be removed.</source>
        <translation>Eşitleme ortağı kaldırılamadı.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Lütfen anahtarı şifrelemek için yeni bir parola girin:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Lütfen yeniden deneyin ve bir parola girin</translation>
    </message>
    <message>
        <source>The password must not begin or end with a blank. Please try again.</source>
        <translation>Parola boşlukla başlamamalı veya bitmemelidir. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Please enter the new password again:</source>
        <translation>Lütfen yeni parolayı yeniden girin:</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>Kasa parolası belirlenemedi.</translation>
    </message>
    <message>
        <source>The vault password could not be stored in the vault&apos;s folder. The previous one still applies.</source>
        <translation>Kasa parolası kasanın klasörüne kaydedilemedi. Önceki parola geçerli olmaya devam ediyor.</translation>
    </message>
    <message>
        <source>The vault password was set.</source>
        <translation>Kasa parolası belirlendi.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Onarım İlerlemesi</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Dizin dosyasını onarmaya başla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamamlandı</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Geri yükleme sihirbazına hoş geldiniz.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Bu sihirbaz, geçerli verileri önceki bir yedekten geri yükleme sürecinde size yol gösterecek.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Lütfen yedek dosyasından geri yüklenecek konumu seçin ve devam etmek için &apos;İleri&apos; düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lütfen geri yüklenecek yedeği seçin ve devam etmek için &apos;İleri&apos; düğmesine tıklayın.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Yaş</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seçilen yedeğin şifreleme anahtarı kullanılamıyor. &lt;/p&gt;&lt;p&gt;Anahtarın bir kopyası yedekte bulunuyor, ancak bir parolayla korunuyor.&lt;/p&gt;&lt;p&gt;Lütfen yedek alındığı sırada kullanılan parolayı girin ve devam etmek için &apos;İleri&apos; düğmesine tıklayın.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parola:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Yanlış bir parola girdiniz. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lütfen geri dönüp yeniden deneyin.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&apos;Geri Yükle&apos; düğmesine tıkladığınızda seçilen kasadaki tüm veriler yedekteki verilerle değiştirilecek.&lt;/p&gt;&lt;p&gt;Devam etmeden önce değişiklik gerekiyorsa &apos;Geri&apos; düğmesine tıklayın.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri Yükle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Yedek verileri geri yükleniyor.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Başka yedek dosyası yok.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veriler başarıyla geri yüklendi!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Artık bu sihirbazı kapatıp geri yüklenen verilere erişebilirsiniz.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - Geri Yükleme Sihirbazı</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Geri yüklenecek kasayı seçin</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Listede olmayan başka bir kasa</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 gün önce</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Aşağıdan geri yüklenecek bir dosya seçin:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Değiştirilme Tarihi</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Geri Yükle </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (Revizyon %2) </translation>
    </message>
    <message>
        <source>The vault file is a link.</source>
        <translation>Kasa dosyası bir bağlantı.</translation>
    </message>
    <message>
        <source>The revision could not be read whole.</source>
        <translation>Revizyon tam olarak okunamadı.</translation>
    </message>
    <message>
        <source>The previous version could not be restored; the file is unchanged.</source>
        <translation>Önceki sürüm geri yüklenemedi; dosya değişmedi.</translation>
    </message>
    <message>
        <source>The vault&apos;s index could not be saved.</source>
        <translation>Kasanın dizini kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Vantrel - New Version Available</source>
        <translation>Vantrel - Yeni Sürüm Var</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Vantrel - Updates configuration</source>
        <translation>Vantrel - Güncelleme yapılandırması</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Güncellemeler ne sıklıkla denetlensin?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Haftada bir</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>İki haftada bir</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Ayda bir</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Güncellemeleri şimdi denetle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1 kullandığınız için teşekkür ederiz
%1 %2 sürümünü kullanıyorsunuz. Şu anda kullanılabilir güncelleme yok.
Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - Yeni Sürüm Var</translation>
    </message>
    <message>
        <source>%1 could not check for updates. Please make sure that you are connected to the internet and try again later.</source>
        <translation>%1 güncellemeleri denetleyemedi. Lütfen internete bağlı olduğunuzdan emin olup daha sonra yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>The download address &quot;%1&quot; is not a secure (https) address.</source>
        <translation>&quot;%1&quot; indirme adresi güvenli (https) bir adres değil.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>%1 dosyası kaydedilemedi: %2.</translation>
    </message>
    <message>
        <source>The signature of the download is too large.</source>
        <translation>İndirmenin imzası çok büyük.</translation>
    </message>
    <message>
        <source>The download is larger than an update can be.</source>
        <translation>İndirilen dosya bir güncellemenin olabileceğinden büyük.</translation>
    </message>
    <message>
        <source>The download was redirected to an address that is not secure.</source>
        <translation>İndirme, güvenli olmayan bir adrese yönlendirildi.</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>İndirme çok fazla kez yönlendirildi.</translation>
    </message>
</context>
<context>
    <name>UpdateInstaller</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; okunamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; yazılamıyor: %2</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>İndirme imzası doğrulanamadı.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>İşlem kurulamadı.</translation>
    </message>
    <message>
        <source>The update holds a link, which is never installed: &quot;%1&quot;</source>
        <translation>Güncelleme, hiçbir zaman kurulmayan bir bağlantı içeriyor: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>&quot;%1&quot; okunamıyor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the way of the update.</source>
        <translation>&quot;%1&quot; güncellemenin önünde engel oluşturuyor.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; değiştirilemiyor: %2</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Dosyaları şimdi eşitlemeye başla.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Eşitlenecek %1 dosya var.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>Sürüm bilgileri güncel.</translation>
    </message>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>Sürüm takibinin %1 dosyanın bilgilerini güncellemesi gerekiyor.</translation>
    </message>
</context>
<context>
    <name>VTLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Parola Oluştur</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Parolanızı oluşturun:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Sanal klavye</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Parolanızı doğrulayın:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Parola İpucu: (isteğe bağlı)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parolanızı hatırlamanıza yardımcı olması için buraya bir parola ipucu yazabilirsiniz.&lt;/p&gt;&lt;p&gt;İpucu bu bilgisayarda korumasız saklanır, bu nedenle parolanızı asla ele vermemelidir.&lt;/p&gt;&lt;p&gt;Örnek: &lt;b&gt;pondLisbon&lt;/b&gt; parolası için ipucu &lt;b&gt;su&lt;/b&gt; olabilir.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Parola Gücü:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>Parola Önerileri:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6 karakterden uzun bir parola kullanın</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Büyük ve küçük harf kullanın</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Rakam ve harf kullanın</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Özel karakterler kullanın (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>VaultFolderRemoval</name>
    <message>
        <source>The vault has no folder.</source>
        <translation>Kasanın klasörü yok.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of the file system.</source>
        <translation>%1 klasörü dosya sisteminin kökü.</translation>
    </message>
    <message>
        <source>The folder %1 is your home folder.</source>
        <translation>%1 klasörü ana klasörünüz.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of a drive.</source>
        <translation>%1 klasörü bir sürücünün kökü.</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>The repair was cancelled. Nothing was changed.</source>
        <translation>Onarım iptal edildi. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder could not be read completely. Nothing was changed.</source>
        <translation>Kasanın klasörü tam olarak okunamadı. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>No encrypted files were found in the vault&apos;s folder. Nothing was changed.</source>
        <translation>Kasanın klasöründe şifrelenmiş dosya bulunamadı. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The vault is in use. Please try again later. Nothing was changed.</source>
        <translation>Kasa kullanımda. Lütfen daha sonra yeniden deneyin. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The previous index was kept.</source>
        <translation>Onarılan dizin kaydedilemedi. Önceki dizin korundu.</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be written to. Nothing was changed.</source>
        <translation>%1 klasörüne yazılamıyor. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The restore was cancelled. Nothing was changed.</source>
        <translation>Geri yükleme iptal edildi. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely (is the disk full?). Nothing was changed.</source>
        <translation>Yedek tam olarak kopyalanamadı (disk dolu mu?). Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The key of this backup does not open the vault index it holds. Nothing was changed.</source>
        <translation>Bu yedeğin anahtarı, içerdiği kasa dizinini açmıyor. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The vault index in this backup is missing or damaged. Nothing was changed.</source>
        <translation>Bu yedekteki kasa dizini eksik veya hasarlı. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>This vault is no longer in your vault list.</source>
        <translation>Bu kasa artık kasa listenizde değil.</translation>
    </message>
    <message>
        <source>The folder of vault %1 cannot be found. Connect the drive that holds it and try again.</source>
        <translation>%1 kasasının klasörü bulunamıyor. Klasörün bulunduğu sürücüyü bağlayıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced (is it in use?). Nothing was changed.</source>
        <translation>%1 kasasının klasörü değiştirilemedi (kullanımda mı?). Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced. Nothing was changed.</source>
        <translation>%1 kasasının klasörü değiştirilemedi. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1). Your vault was left as it was.</source>
        <translation>Geri yüklenen kasa açılamadı (%1). Kasanız olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The vault was restored, but its index could not be saved.</source>
        <translation>Kasa geri yüklendi, ancak dizini kaydedilemedi.</translation>
    </message>
    <message>
        <source>This backup holds no readable vault version file.</source>
        <translation>Bu yedekte okunabilir bir kasa sürüm dosyası yok.</translation>
    </message>
    <message>
        <source>This vault is already in your vault list: choose it by its name to restore it.</source>
        <translation>Bu kasa zaten kasa listenizde: geri yüklemek için adıyla seçin.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Lütfen kasayı kaydetmek istediğiniz klasörü seçin.</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty. Please choose another folder.</source>
        <translation>%1 klasörü zaten var ve boş değil. Lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1).</source>
        <translation>Geri yüklenen kasa açılamadı (%1).</translation>
    </message>
</context>
<context>
    <name>VaultStatus</name>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Kasa Koruması: %1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%%1 dolu)</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1 öğe)</translation>
    </message>
    <message>
        <source> (1 item)</source>
        <translation> (1 öğe)</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Sanal Tuş Takımı</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Düz Metni Göster</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Güvenlik Düzeyi</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Gerçek zamanlı</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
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
        <translation>Sıfırla</translation>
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
        <translation>Son Kullanıcı Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik End User License Agreement&lt;/h3&gt;&lt;p&gt;This agreement covers the Dravik USB flash drive and the software supplied with it.&lt;/p&gt;&lt;p&gt;1. You may use the supplied software with the Dravik flash drive that it came with.&lt;/p&gt;&lt;p&gt;2. Dravik gives no warranty for the software beyond what the law requires, and is not liable for any loss of data.&lt;/p&gt;&lt;p&gt;3. Keep your password safe: files protected with it cannot be recovered without it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik Son Kullanıcı Lisans Sözleşmesi&lt;/h3&gt;&lt;p&gt;Bu sözleşme, Dravik USB flash belleği ve onunla birlikte sağlanan yazılımı kapsar.&lt;/p&gt;&lt;p&gt;1. Sağlanan yazılımı, birlikte geldiği Dravik flash bellekle kullanabilirsiniz.&lt;/p&gt;&lt;p&gt;2. Dravik, yazılım için yasaların gerektirdiği dışında hiçbir garanti vermez ve herhangi bir veri kaybından sorumlu değildir.&lt;/p&gt;&lt;p&gt;3. Parolanızı güvende tutun: onunla korunan dosyalar parola olmadan geri getirilemez.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Lisans koşullarını kabul ediyorum</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Vantrel&amp;#8482; software for Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The Vantrel&amp;#8482; software on this drive is licensed to you under the Vantrel&amp;#8482; End User License Agreement, supplied with it as part of the Dravik edition.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Dravik için Vantrel&amp;#8482; yazılımı&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bu sürücüdeki Vantrel&amp;#8482; yazılımı, Dravik sürümünün parçası olarak birlikte sağlanan Vantrel&amp;#8482; Son Kullanıcı Lisans Sözleşmesi kapsamında size lisanslanmıştır.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
<context>
    <name>dravik_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Veri Koruma</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>Dosyalarınızı korumanın 4 yolu</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Dosyaları ana ekrana sürükleyip bırakın</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Dosyaları ana ekrana kopyalayıp yapıştırın</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Dosyalara göz atıp eklemek için &apos;Dosya Ekle&apos; düğmesine tıklayın</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Verilerinizi kayba karşı korumak için Verileri Yedekle özelliğini kullanın</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Sonraki gösterme</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Son Kullanıcı Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; Son Kullanıcı Lisans Sözleşmesi&lt;/h3&gt;&lt;p&gt;Lütfen Vantrel&amp;#8482; uygulamasını kullanmadan önce bu koşulları okuyun. Aşağıdaki kutuyu işaretleyerek bu koşulları kabul etmiş olursunuz.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; satılmaz, lisanslanır. Programı sahibi olduğunuz veya denetiminizde bulunan bilgisayarlara ve flash belleklere kurup kullanabilirsiniz.&lt;/p&gt;&lt;p&gt;2. Ana parolanızdan siz sorumlusunuz. Bir kasadaki dosyalar bu parola olmadan geri getirilemez: parolanızı güvenli bir yere not edin ve kasalarınızın yedeklerini alın.&lt;/p&gt;&lt;p&gt;3. Yasaların izin verdiği durumlar dışında programa tersine mühendislik uygulayamaz, programı yeniden satamaz veya dağıtamazsınız.&lt;/p&gt;&lt;p&gt;4. Program, hiçbir türde garanti olmaksızın &amp;quot;olduğu gibi&amp;quot; sağlanır. Üretici, herhangi bir veri kaybından veya programın kullanımından doğan zararlardan sorumlu değildir.&lt;/p&gt;&lt;p&gt;5. Program, yeni sürümleri denetlemek için üreticinin güncelleme hizmetine bağlanabilir. Hiçbir dosya içeriği ve hiçbir parola gönderilmez.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Lisans koşullarını kabul ediyorum</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
</TS>
