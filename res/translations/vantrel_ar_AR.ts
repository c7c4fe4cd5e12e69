<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_AR" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>اتفاقية ترخيص البرنامج</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>الحجم الحالي</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>آخر نسخ احتياطي</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>نسخ احتياطي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1 - Backup data</source>
        <translation>%1 - النسخ الاحتياطي للبيانات</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>منذ %1 يوم</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>The backup was cancelled. Vaults backed up: %1.</source>
        <translation>أُلغي النسخ الاحتياطي. الخزنات التي نُسخت احتياطيًا: %1.</translation>
    </message>
    <message>
        <source>The backup of these vaults failed: %1. Their older backups were kept.</source>
        <translation>فشل النسخ الاحتياطي لهذه الخزنات: %1. احتُفظ بنسخها الاحتياطية الأقدم.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>اكتمل النسخ الاحتياطي بنجاح.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>أدخل كلمة المرور الحالية:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>أدخل كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>Confirm your new password:</source>
        <translation>أكّد كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>تلميح كلمة المرور: (اختياري)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;You can type a password hint here, to help you remember your password. &lt;/p&gt;&lt;p&gt;Try to pick a word or phrase that is clear enough to remind you, but vague &lt;/p&gt;&lt;p&gt;enough that nobody can guess your password. &lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;riverOtters&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-size:10pt&quot;&gt;&lt;p&gt;يمكنك كتابة تلميح لكلمة المرور هنا ليساعدك على تذكّرها. &lt;/p&gt;&lt;p&gt;حاول اختيار كلمة أو عبارة واضحة بما يكفي لتذكيرك، ولكنها مبهمة &lt;/p&gt;&lt;p&gt;بما يكفي كي لا يستطيع أحد تخمين كلمة المرور. &lt;/p&gt;&lt;p&gt;مثال: لكلمة المرور &lt;b&gt;riverOtters&lt;/b&gt; يمكن أن يكون التلميح &lt;b&gt;ماء&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>قوة كلمة المرور:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>توصيات كلمة المرور:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>استخدم أكثر من 6 أحرف</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>استخدم أحرفًا كبيرة وصغيرة</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>استخدم أرقامًا وحروفًا</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>استخدم رموزًا خاصة (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The password hint must not contain the password. Please choose another hint.</source>
        <translation>يجب ألا يحتوي تلميح كلمة المرور على كلمة المرور نفسها. يُرجى اختيار تلميح آخر.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>هل تريد بالتأكيد حذف الملف؟</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>لا تطرح هذا السؤال مرة أخرى.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>CopyProgressWindow</name>
    <message>
        <source>Copy File</source>
        <translation>نسخ ملف</translation>
    </message>
    <message>
        <source>Copying File &apos;%1&apos;</source>
        <translation>جارٍ نسخ الملف &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DravikRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>مرحبًا</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;Peace of mind in today&apos;s digital world&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#646464;&quot;&gt;راحة البال في عالم اليوم الرقمي&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;The latest encryption technology now keeps your files in &lt;span style=&quot;color:#00aa00;&quot;&gt;safe file storage&lt;/span&gt;. Nobody can reach your private documents, photos or other files if your Dravik USB flash drive is lost or falls into the wrong hands.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;You can back your data up at any time with the included Backup utility.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;أحدث تقنيات التشفير تحفظ ملفاتك الآن في &lt;span style=&quot;color:#00aa00;&quot;&gt;مخزن ملفات آمن&lt;/span&gt;. لن يستطيع أحد الوصول إلى مستنداتك أو صورك أو ملفاتك الخاصة الأخرى إذا ضاعت ذاكرة الفلاش Dravik USB أو وقعت في الأيدي الخطأ.&lt;/p&gt;&lt;p style=&quot;font-family:Calibri; font-size:11pt; color:#969696;&quot;&gt;يمكنك نسخ بياناتك احتياطيًا في أي وقت باستخدام أداة النسخ الاحتياطي المرفقة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 كيلوبايت</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 غيغابايت</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 for vault drives cannot be used.</source>
        <translation>لا يمكن استخدام المجلد %1 لمحركات الخزنات.</translation>
    </message>
    <message>
        <source>No folder for the drive of %1.</source>
        <translation>لا يوجد مجلد لمحرك %1.</translation>
    </message>
    <message>
        <source>FUSE is not available (%1)</source>
        <translation>FUSE غير متاح (%1)</translation>
    </message>
    <message>
        <source>fusermount3 is not installed (package fuse3)</source>
        <translation>fusermount3 غير مثبّت (الحزمة fuse3)</translation>
    </message>
    <message>
        <source>FUSE could not start</source>
        <translation>تعذّر بدء FUSE</translation>
    </message>
    <message>
        <source>FUSE could not mount %1</source>
        <translation>تعذّر على FUSE وصل %1</translation>
    </message>
    <message>
        <source>the NFS mount failed (%1)</source>
        <translation>فشل وصل NFS (%1)</translation>
    </message>
    <message>
        <source>The vault %1 cannot be shown as a drive: %2. The vault stays open in this window.</source>
        <translation>لا يمكن عرض الخزنة %1 كمحرك: %2. تبقى الخزنة مفتوحة في هذه النافذة.</translation>
    </message>
    <message>
        <source>only the administrator may mount NFS</source>
        <translation>لا يمكن وصل NFS إلا للمسؤول</translation>
    </message>
    <message>
        <source>the NFS client is not installed</source>
        <translation>عميل NFS غير مثبّت</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are sent over https only</source>
        <translation>تُرسل بيانات الاعتماد عبر https فقط</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>انتهت مهلة الاتصال بالخادم البعيد</translation>
    </message>
    <message>
        <source>The reply is larger than expected</source>
        <translation>الرد أكبر من المتوقع</translation>
    </message>
</context>
<context>
    <name>LocalDrop</name>
    <message>
        <source>Moving file...</source>
        <translation>جارٍ نقل الملف...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>جارٍ نسخ الملف...</translation>
    </message>
    <message>
        <source>Decrypting Item...</source>
        <translation>جارٍ فك تشفير العنصر...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - تأكيد حذف الملف</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>يُرجى اختيار مجلد لاستخراج الملفات إليه:</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - تحديد الملفات المراد تشفيرها</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>تشفير</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>لا يمكن إضافة ملفات هنا.</translation>
    </message>
    <message>
        <source>Would you like to completely remove the original file(s) from your computer?</source>
        <translation>هل تريد إزالة الملفات الأصلية من حاسوبك نهائيًا؟</translation>
    </message>
    <message>
        <source>You are about to securely wipe the original file(s) from your computer. You will not be able to recover these file(s) once they have been removed. Do you wish to continue?</source>
        <translation>أنت على وشك محو الملفات الأصلية من حاسوبك محوًا آمنًا. لن تتمكن من استعادة هذه الملفات بعد إزالتها. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>جارٍ نسخ الملف...</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exist. Would you like to replace the existing file?</source>
        <translation>الملف &apos;%1&apos; موجود بالفعل. هل تريد استبدال الملف الموجود؟</translation>
    </message>
    <message>
        <source>Copy folder...</source>
        <translation>جارٍ نسخ المجلد...</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; is exisitng. Would you like to replace the existing folder?</source>
        <translation>المجلد &apos;%1&apos; موجود بالفعل. هل تريد استبدال المجلد الموجود؟</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1. It will be saved again shortly.</source>
        <translation>تعذّر حفظ قائمة الخزنات في %1. ستُحفظ مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. It will be saved again shortly.</source>
        <translation>تعذّر حفظ الخزنة %1. ستُحفظ مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>The folder of the vault %1 cannot be reached. The change is kept and saved once the vault&apos;s drive is back.</source>
        <translation>لا يمكن الوصول إلى مجلد الخزنة %1. سيُحتفظ بالتغيير ويُحفظ عند عودة محرك الخزنة.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>لا يمكن لـ %1 المتابعة لأن محرك USB المستخدم قد أُزيل. انقر &quot;موافق&quot; للخروج من %1</translation>
    </message>
    <message numerus="yes">
        <source>%n vault(s) could not be loaded from the drive that was attached.</source>
        <translation>
            <numerusform>تعذّر تحميل %n خزنة من المحرك الموصول.</numerusform>
            <numerusform>تعذّر تحميل %n خزنة من المحرك الموصول.</numerusform>
            <numerusform>تعذّر تحميل %n خزنتين من المحرك الموصول.</numerusform>
            <numerusform>تعذّر تحميل %n خزنات من المحرك الموصول.</numerusform>
            <numerusform>تعذّر تحميل %n خزنة من المحرك الموصول.</numerusform>
            <numerusform>تعذّر تحميل %n خزنة من المحرك الموصول.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>كلمة المرور غير صحيحة. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>لقد تجاوزت الحد الأقصى لمحاولات تسجيل الدخول (10). يجب الانتظار دقيقة واحدة قبل محاولة تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>فشلت قراءة ملف أنظمة الملفات (خطأ=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>الخزنة غير موجودة على ذاكرة الفلاش. هل تريد إنشاء خزنة جديدة؟</translation>
    </message>
    <message>
        <source>Failure writing the filesystems file. Please try again.</source>
        <translation>فشلت كتابة ملف أنظمة الملفات. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تعذّرت كتابة بنية الخزنة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>تلميح كلمة المرور</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>توجد خزنة بالاسم المحدد بالفعل. حدّد اسمًا مختلفًا للخزنة وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as the name of a vault. Please choose a folder with another name.</source>
        <translation>لا يمكن استخدام &quot;%1&quot; اسمًا لخزنة. يُرجى اختيار مجلد باسم آخر.</translation>
    </message>
    <message>
        <source>The selected folder already holds a vault. Use &quot;Add Existing Vault&quot; to add it.</source>
        <translation>يحتوي المجلد المحدد على خزنة بالفعل. استخدم &quot;إضافة خزنة موجودة&quot; لإضافتها.</translation>
    </message>
    <message>
        <source>A vault cannot be made in the program&apos;s settings folder.</source>
        <translation>لا يمكن إنشاء خزنة في مجلد إعدادات البرنامج.</translation>
    </message>
    <message>
        <source>The selected folder lies inside the vault &quot;%1&quot; or holds it. Please choose another folder.</source>
        <translation>يقع المجلد المحدد داخل الخزنة &quot;%1&quot; أو يحتويها. يُرجى اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>يُرجى تحديد موقع للخزنة الجديدة:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>تعذّر إنشاء المجلد &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. The vault was not created.</source>
        <translation>تعذّرت كتابة بنية الخزنة. لم تُنشأ الخزنة.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written. The vault was not created.</source>
        <translation>تعذّرت كتابة ملف المفتاح للخزنة الجديدة. لم تُنشأ الخزنة.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be written. The vault was not created.</source>
        <translation>تعذّرت كتابة قائمة خزناتك. لم تُنشأ الخزنة.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>يُرجى اختيار مجلد الخزنة (أو الخزنات) الموجودة:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>لا يحتوي المجلد المحدد على خزنة.</translation>
    </message>
    <message>
        <source>A vault with the same name already exists.</source>
        <translation>توجد خزنة بالاسم نفسه بالفعل.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>يُرجى إدخال اسم جديد</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>أدخل كلمة المرور لفتح قفل الخزنة:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>يُرجى المحاولة مرة أخرى وإدخال كلمة مرور</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read.</source>
        <translation>لا يمكن قراءة ملف المفتاح لهذه الخزنة.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>هذه ليست كلمة المرور الصحيحة لهذه الخزنة. هل تريد المحاولة مرة أخرى؟</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read (err=%1).</source>
        <translation>لا يمكن قراءة فهرس هذه الخزنة (خطأ=%1).</translation>
    </message>
    <message>
        <source>The index of this vault cannot be read.</source>
        <translation>لا يمكن قراءة فهرس هذه الخزنة.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>تعذّرت إضافة هذه الخزنة. الخطأ: %1</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>انتهت مدة صلاحية كلمة مرور %1. يُنصح بتغيير كلمة المرور كثيرًا لضمان أعلى مستوى من الأمان. هل تريد تغييرها الآن؟</translation>
    </message>
    <message>
        <source> - Change Password</source>
        <translation> - تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>كلمة المرور الحالية المدخلة غير صالحة. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Your password could not be changed, because the list of your vaults could not be written. Your current password stays valid.</source>
        <translation>تعذّر تغيير كلمة المرور لأن قائمة خزناتك تعذّرت كتابتها. تبقى كلمة المرور الحالية صالحة.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>استُخرجت الملفات المحددة إلى: [%1]</translation>
    </message>
    <message>
        <source>Not all selected files could be extracted to: [%1]</source>
        <translation>تعذّر استخراج كل الملفات المحددة إلى: [%1]</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>تم تمكين التسجيل. سيُنشأ ملف السجل هنا:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>The temporary folder for opened files cannot be used:
%1</source>
        <translation>لا يمكن استخدام المجلد المؤقت للملفات المفتوحة:
%1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>هل تريد حقًا إزالة الخزنة المحددة؟</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>العنصر المحدد ليس خزنة.</translation>
    </message>
    <message>
        <source>The vault cannot be disconnected while files are being transferred.</source>
        <translation>لا يمكن فصل الخزنة أثناء نقل الملفات.</translation>
    </message>
    <message>
        <source>The key file of the vault %1 cannot be written, so the vault could not be added again later. It stays connected.</source>
        <translation>لا يمكن كتابة ملف المفتاح للخزنة %1، لذا لن يمكن إضافة الخزنة مرة أخرى لاحقًا. تبقى الخزنة متصلة.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - طريقة الاستخدام</translation>
    </message>
    <message>
        <source>No valid installation of Vantrel detected. Would you like to register a device now?</source>
        <translation>لم يُعثر على تثبيت صالح لـ Vantrel. هل تريد تسجيل جهاز الآن؟</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - التسجيل</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>تعذّر تحميل هذه الخزنة، فقد تكون موجودة على حاسوب آخر أو أن ملف الخزنة الأصلي أُزيل يدويًا.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>تحميل الخزنة</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>موقع الخزنة متاح لكن تعذّر تحميل الخزنة. هل تريد محاولة إصلاح الخزنة؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>تعذّر تحميل هذه الخزنة، فقد تكون موجودة على حاسوب آخر أو أن ملف الخزنة الأصلي أُزيل يدويًا. الخطأ: %1</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: the private folder for opened files cannot be used.</source>
        <translation>لا يمكن فتح الملف [%1]: لا يمكن استخدام المجلد الخاص بالملفات المفتوحة.</translation>
    </message>
    <message>
        <source>This file is already open or being used. The error is: %1</source>
        <translation>هذا الملف مفتوح بالفعل أو قيد الاستخدام. الخطأ: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or a program launcher. Opening it starts it. Do you want to open it?</source>
        <translation>&quot;%1&quot; برنامج أو مشغّل برنامج. فتحه يؤدي إلى تشغيله. هل تريد فتحه؟</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened: the desktop&apos;s program for opening documents (xdg-open) could not be started.</source>
        <translation>تعذّر فتح المستند [%1]: تعذّر بدء برنامج سطح المكتب لفتح المستندات (xdg-open).</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>لا يوجد تطبيق افتراضي محدد لفتح المستند [%1]</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop);;All files (*)</source>
        <translation>ملفات التطبيقات (*.desktop);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>The folder to add to is no longer available.</source>
        <translation>المجلد المراد الإضافة إليه لم يعد متاحًا.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>لا يوجد لديك أي ملف نسخ احتياطي في موقع النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>The vault was restored, but the list of vaults could not be saved. It will be saved again shortly.</source>
        <translation>استُعيدت الخزنة، لكن تعذّر حفظ قائمة الخزنات. ستُحفظ مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>لا يوجد ما يُنسخ احتياطيًا لأن الخزنة لا تحتوي على أي بيانات.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>الخزنة %1 غير موجودة.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>جارٍ النسخ الاحتياطي...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>اكتمل النسخ الاحتياطي بنجاح.</translation>
    </message>
    <message>
        <source>The backup was cancelled. Your older backups were kept.</source>
        <translation>أُلغي النسخ الاحتياطي. احتُفظ بنسخك الاحتياطية الأقدم.</translation>
    </message>
    <message>
        <source>The backup of vault %1 failed (is the disk full?). Your older backups were kept.</source>
        <translation>فشل النسخ الاحتياطي للخزنة %1 (هل القرص ممتلئ؟). احتُفظ بنسخك الاحتياطية الأقدم.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be copied or cut because its name or the name of a folder above it holds the character |. Rename it first.</source>
        <translation>لا يمكن نسخ &apos;%1&apos; أو قصّه لأن اسمه أو اسم مجلد أعلى منه يحتوي على الحرف |. أعد تسميته أولًا.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>يوجد بالفعل ملف بالاسم نفسه في هذا الموقع. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Items can only be copied or moved between vaults that have the same password and encryption method. These items were left where they are:
%1</source>
        <translation>لا يمكن نسخ العناصر أو نقلها إلا بين خزنات لها كلمة المرور وطريقة التشفير نفسها. تُركت هذه العناصر في مكانها:
%1</translation>
    </message>
    <message>
        <source>These items could not be moved:
%1</source>
        <translation>تعذّر نقل هذه العناصر:
%1</translation>
    </message>
    <message>
        <source>These items could not be copied:
%1</source>
        <translation>تعذّر نسخ هذه العناصر:
%1</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>جارٍ نقل العناصر...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>جارٍ نسخ العنصر...</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>جارٍ نقل العنصر...</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>هل تريد حقًا حذف العناصر المحددة؟</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>لقد اخترت حذف الخزنة المسماة [%1]. ستُحذف أيضًا كل الملفات الموجودة في هذه الخزنة. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>يُرجى إدخال اسم للمجلد الجديد:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>فشل إنشاء الدليل &apos;%1&apos;</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>لا يمكنك إنشاء مجلد هنا.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>يحتوي المجلد %1 على أحرف غير مسموح بها على كل الأنظمة.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>يوجد مجلد بالاسم المحدد بالفعل. حدّد اسمًا مختلفًا للمجلد وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>هل تريد حقًا إزالة المجلد المحدد؟</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>العنصر المحدد ليس مجلدًا.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>يُرجى إدخال اسم جديد:                                        </translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>يحتوي اسم الملف %1 على أحرف غير مسموح بها على كل الأنظمة.</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>يوجد عنصر بالاسم المحدد بالفعل. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>تعذّر على التطبيق إعادة تسمية الملف</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this folder?</source>
        <translation>هل تريد بالتأكيد حذف هذا المجلد نهائيًا؟</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this file?</source>
        <translation>هل تريد بالتأكيد حذف هذا الملف نهائيًا؟</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>هل تريد بالتأكيد حذف هذه العناصر (%1) نهائيًا؟</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be opened:
%2</source>
        <translation>تعذّر فتح الخزنة &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>سيتغيّر امتداد اسم الملف. هل تريد حقًا إعادة تسميته؟</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>يُرجى اختيار مجلد لمزامنة هذا المجلد معه:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with %2.</source>
        <translation>المجلد %1 متزامن بالفعل مع %2.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>تعذّر حفظ نظير المزامنة في مجلد الخزنة.</translation>
    </message>
    <message>
        <source>The vault %1 is not mounted as a drive.</source>
        <translation>الخزنة %1 غير موصولة كمحرك.</translation>
    </message>
    <message>
        <source>The file manager could not be started.</source>
        <translation>تعذّر بدء مدير الملفات.</translation>
    </message>
    <message>
        <source>The web browser could not be started. The support page is %1</source>
        <translation>تعذّر بدء متصفح الويب. صفحة الدعم هي %1</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - حول</translation>
    </message>
    <message>
        <source>Please wait until the current transfer of files has finished.</source>
        <translation>يُرجى الانتظار حتى ينتهي نقل الملفات الجاري.</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>جارٍ التحقق من وجود تحديثات... يُرجى الانتظار</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>%1 - Update Configuration</source>
        <translation>%1 - إعدادات التحديث</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>فشل: %1</translation>
    </message>
    <message>
        <source>Downloading the update...</source>
        <translation>جارٍ تنزيل التحديث...</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>فشل التحقق من توقيع التنزيل.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>فشل تحديث التطبيق.</translation>
    </message>
    <message>
        <source>The update was downloaded and checked, but %1 is installed in a folder that it cannot change (&quot;%2&quot;). Please install the update with your system&apos;s software tools.</source>
        <translation>نُزّل التحديث وجرى التحقق منه، لكن %1 مثبّت في مجلد لا يمكنه تعديله (&quot;%2&quot;). يُرجى تثبيت التحديث باستخدام أدوات البرامج في نظامك.</translation>
    </message>
    <message>
        <source>The update has been installed. %1 will now close; start it again to use the new version.</source>
        <translation>ثُبّت التحديث. سيُغلق %1 الآن؛ شغّله مرة أخرى لاستخدام الإصدار الجديد.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>[Select Language]</source>
        <translation>[اختر اللغة]</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>خزنتي</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>بحث...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>حاسوبي</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>شريط الأدوات الرئيسي</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>أدوات</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>خزنة جديدة</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>ذاكرة فلاش جديدة</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>إضافة خزنة موجودة</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>فصل الخزنة</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>Save File(s) to...</source>
        <translation>حفظ الملفات في...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>نقل إلى مجلد...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>مزامنة</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>إضافة نظير مزامنة</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>نسخ بيانات الخزنة احتياطيًا</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>استعادة بيانات الخزنة</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>خيارات...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>تفاصيل</translation>
    </message>
    <message>
        <source>List</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>أيقونات</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>خصائص</translation>
    </message>
    <message>
        <source>Get Online Support</source>
        <translation>الحصول على دعم عبر الإنترنت</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>تتبّع الإصدارات</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>الانتقال إلى الصفحة الرئيسية</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>إظهار الإصدارات السابقة</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>إظهار في Finder</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>نسخ الخزنة احتياطيًا</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>إزالة المجلد</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>ممتازة</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>جيدة</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>مقبولة</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>ضعيفة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>المحرك</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>أضف خزنة هنا</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>أضف ملفًا أو أنشئ مجلدًا هنا</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>The vault index is damaged.</source>
        <translation>فهرس الخزنة تالف.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>اسم عنصر مكرر.</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>ذاكرة فلاش</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> نعم </translation>
    </message>
    <message>
        <source> No </source>
        <translation> لا </translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>جارٍ نقل العنصر...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>جارٍ نسخ العنصر...</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>جارٍ معالجة العناصر...</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>New Flash Drive</source>
        <translation>ذاكرة فلاش جديدة</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>مرحبًا بك في معالج الجهاز الجديد.

سيرشدك هذا المعالج خلال عملية إعداد ذاكرة فلاش مستقلة جديدة.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>يُرجى تحديد محرك USB من القائمة أدناه </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>المحرك</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>معرّف الجهاز</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Vantrel is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>يقوم Vantrel بتنزيل البيانات ونسخها لجعل ذاكرة الفلاش USB محمولة. قد تستغرق هذه العملية عدة دقائق</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>جارٍ تنزيل ملفات الإعداد</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>جارٍ نسخ البيانات إلى ذاكرة الفلاش</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>تم إعداد الجهاز بنجاح!

يمكنك الآن إغلاق هذا المعالج وإزالة الجهاز.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand alone flash drive.
</source>
        <translation>مرحبًا بك في معالج الجهاز الجديد.

سيرشدك هذا المعالج خلال عملية إعداد ذاكرة فلاش مستقلة جديدة.
</translation>
    </message>
    <message>
        <source>Please drag a flash drive onto the area below:</source>
        <translation>يُرجى سحب ذاكرة فلاش إلى المنطقة أدناه:</translation>
    </message>
    <message>
        <source>This flash drive has already been set up for %1: it holds its settings. Nothing on the drive has been changed.</source>
        <translation>سبق إعداد ذاكرة الفلاش هذه لـ %1: فهي تحتوي على إعداداته. لم يُغيَّر أي شيء على المحرك.</translation>
    </message>
    <message>
        <source>This flash drive already holds a vault in &quot;%1&quot;. It has been left as it is; use Add Existing Vault to open it.</source>
        <translation>تحتوي ذاكرة الفلاش هذه بالفعل على خزنة في &quot;%1&quot;. تُركت كما هي؛ استخدم &quot;إضافة خزنة موجودة&quot; لفتحها.</translation>
    </message>
    <message>
        <source>The download address of the portable program is not valid.</source>
        <translation>عنوان تنزيل البرنامج المحمول غير صالح.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>لا تحتوي الحزمة التي نُزّلت على برنامج لنسخه إلى ذاكرة الفلاش.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive. Please make sure that the drive has enough free space and is not write-protected, then try again.

%1</source>
        <translation>تعذّر نسخ البرنامج المحمول بالكامل إلى ذاكرة الفلاش. يُرجى التأكد من وجود مساحة خالية كافية على المحرك وأنه غير محمي من الكتابة، ثم المحاولة مرة أخرى.

%1</translation>
    </message>
    <message>
        <source>The settings cannot be written to the flash drive. Please make sure that the drive can be written to, then try again.</source>
        <translation>لا يمكن كتابة الإعدادات على ذاكرة الفلاش. يُرجى التأكد من إمكانية الكتابة على المحرك، ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The vault could not be created on the flash drive.</source>
        <translation>تعذّر إنشاء الخزنة على ذاكرة الفلاش.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>لا يمكن حفظ قائمة الخزنات في &quot;%1&quot;. يُرجى التأكد من أن المحرك موصول ويمكن الكتابة عليه، ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the folder can be written to, then try again.</source>
        <translation>لا يمكن حفظ قائمة الخزنات في &quot;%1&quot;. يُرجى التأكد من إمكانية الكتابة في المجلد، ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>يحتوي &quot;%1&quot; على خزنة بالفعل. تُركت كما هي.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تعذّرت كتابة بنية الخزنة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>المهلات</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>مهلة التطبيق</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>المهلة بالدقائق:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = المهلة معطّلة</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>انتهاء صلاحية كلمة المرور</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>انتهاء الصلاحية بالأيام:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>التأكيد</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>تأكيد حذف الملفات</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>التشفير</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>طريقة التشفير المفضلة:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 بت</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 بت</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 بت</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 بت</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>المواقع</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>خيارات النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>موقع النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>بيانات التطبيق</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>مستنداتي</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>الاحتفاظ بالنسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>تمكين الاحتفاظ التلقائي بالنسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>عدد النسخ الاحتياطية المحتفظ بها:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>خيارات الوصل</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>موقع الوصل</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>يتيح تمكين هذا الخيار للمستخدم تغيير كلمة مرور كل خزنة على حدة.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>تمكين خيار كلمة مرور منفصلة للخزنة</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>البدء التلقائي</translation>
    </message>
    <message>
        <source>Startup on login</source>
        <translation>البدء عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>تسجيل الدخول التلقائي</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>إعادة تعيين كلمة المرور المحفوظة</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>يجب إعادة تشغيل التطبيق لتصبح هذه التغييرات سارية</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:9pt; color:#000000;&quot;&gt;يُرجى انتظار اكتمال النسخ الاحتياطي قبل الخروج أو إخراج ذاكرة الفلاش. قد يستغرق النسخ الاحتياطي بضع دقائق، بحسب كمية البيانات المخزنة في خزنتك.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>حدّد مجلدًا وجهةً:</translation>
    </message>
</context>
<context>
    <name>QELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>لا يمكن فتح الملف %1 للقراءة
الخطأ: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>لا يمكن فتح الملف %1 للكتابة
الخطأ: %2</translation>
    </message>
    <message>
        <source>The destination is a link</source>
        <translation>الوجهة رابط</translation>
    </message>
</context>
<context>
    <name>QELFile</name>
    <message>
        <source>File without a container.</source>
        <translation>ملف بلا حاوية.</translation>
    </message>
    <message>
        <source>Invalid file name.</source>
        <translation>اسم ملف غير صالح.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>الملف %1 غير موجود</translation>
    </message>
    <message>
        <source>Encryption failed.</source>
        <translation>فشل التشفير.</translation>
    </message>
    <message>
        <source>Invalid Crypto Worker.</source>
        <translation>عامل تشفير غير صالح.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>الملف المشفّر غير موجود.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>الملف [%1] مقفل.
يُرجى إغلاق التطبيق الذي يقفل هذا الملف ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Decryption failed.</source>
        <translation>فشل فك التشفير.</translation>
    </message>
    <message>
        <source>Another file is being encrypted or decrypted.</source>
        <translation>يجري تشفير ملف آخر أو فك تشفيره.</translation>
    </message>
</context>
<context>
    <name>QELKey</name>
    <message>
        <source>The password contains characters that cannot be used in a password. Please use only letters, digits and signs of Western European languages.</source>
        <translation>تحتوي كلمة المرور على أحرف لا يمكن استخدامها في كلمة مرور. يُرجى استخدام الحروف والأرقام والرموز الخاصة بلغات أوروبا الغربية فقط.</translation>
    </message>
</context>
<context>
    <name>QELProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>جارٍ التشفير...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>الوقت المقدّر للاكتمال: 0.00 دقيقة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>الوقت المقدّر للاكتمال:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ساعات</translation>
    </message>
</context>
<context>
    <name>QELRegister</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>· Welcome</source>
        <translation>· مرحبًا</translation>
    </message>
    <message>
        <source>. Choose device</source>
        <translation>. اختيار الجهاز</translation>
    </message>
    <message>
        <source>· Create a password </source>
        <translation>· إنشاء كلمة مرور </translation>
    </message>
    <message>
        <source>. Configuring</source>
        <translation>. جارٍ الإعداد</translation>
    </message>
    <message>
        <source>· Complete</source>
        <translation>· اكتمل</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;اتفاقية ترخيص المستخدم النهائي لـ Vantrel&amp;#8482;&lt;/h3&gt;&lt;p&gt;يُرجى قراءة هذه الشروط قبل استخدام Vantrel&amp;#8482;. بتحديد المربع أدناه فإنك توافق عليها.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; مرخّص وليس مبيعًا. يمكنك تثبيته واستخدامه على الحواسيب وذاكرات الفلاش التي تملكها أو تتحكم فيها.&lt;/p&gt;&lt;p&gt;2. أنت مسؤول عن كلمة المرور الرئيسية. لا يمكن استعادة الملفات الموجودة في خزنة من دونها: دوّنها في مكان آمن، واحتفظ بنسخ احتياطية من خزناتك.&lt;/p&gt;&lt;p&gt;3. لا يجوز لك إجراء هندسة عكسية للبرنامج أو إعادة بيعه أو إعادة توزيعه إلا بما يسمح به القانون.&lt;/p&gt;&lt;p&gt;4. يُقدَّم البرنامج &amp;quot;كما هو&amp;quot;، دون أي ضمان من أي نوع. لا يتحمل الصانع المسؤولية عن أي فقدان للبيانات أو عن الأضرار الناشئة عن استخدامه.&lt;/p&gt;&lt;p&gt;5. قد يتصل البرنامج بخدمة التحديث لدى الصانع للتحقق من وجود إصدارات جديدة. لا يُرسل أي محتوى ملفات ولا أي كلمة مرور.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>أوافق على شروط الترخيص</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;Welcome to Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Thank you for choosing Vantrel&amp;#8482; data protection software, the smart way to protect your private digitall files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;مرحبًا بك في Vantrel&amp;#8482;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;شكرًا لاختيارك برنامج حماية البيانات Vantrel&amp;#8482;، الطريقة الذكية لحماية ملفاتك الرقمية الخاصة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>التثبيت على هذا الحاسوب</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>اسم المضيف:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>المعرّف:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>التثبيت على ذاكرة الفلاش هذه</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below</source>
        <translation>يُرجى تحديد محرك USB من القائمة أدناه</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>معرّف الجهاز</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;Create Password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;إنشاء كلمة مرور&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>أنشئ كلمة المرور:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>أكّد كلمة المرور:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>تلميح كلمة المرور: (اختياري)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يمكنك كتابة تلميح لكلمة المرور هنا ليساعدك على تذكّرها.&lt;/p&gt;&lt;p&gt;يُحفظ التلميح على هذا الحاسوب دون حماية، لذا يجب ألا يكشف كلمة المرور أبدًا.&lt;/p&gt;&lt;p&gt;مثال: لكلمة المرور &lt;b&gt;pondLisbon&lt;/b&gt; يمكن أن يكون التلميح &lt;b&gt;ماء&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>قوة كلمة المرور:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>استخدم أكثر من 6 أحرف</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>استخدم أحرفًا كبيرة وصغيرة</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>استخدم أرقامًا وحروفًا</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>استخدم رموزًا خاصة (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>اكتمل الإعداد</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Your vault and settings are ready on the flash drive. The portable program was not copied onto the drive: open the drive&apos;s vault with Vantrel on this computer.</source>
        <translation>خزنتك وإعداداتك جاهزة على ذاكرة الفلاش. لم يُنسخ البرنامج المحمول إلى المحرك: افتح خزنة المحرك باستخدام Vantrel على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تعذّرت كتابة بنية الخزنة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
    <message>
        <source>The vault list cannot be saved in &quot;%1&quot;. Please make sure that the drive is plugged in and can be written to, then try again.</source>
        <translation>لا يمكن حفظ قائمة الخزنات في &quot;%1&quot;. يُرجى التأكد من أن المحرك موصول ويمكن الكتابة عليه، ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>أدخل كلمة المرور لفتح قفل الخزنة:</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>هذه ليست كلمة المرور الصحيحة لهذه الخزنة. هل تريد المحاولة مرة أخرى؟</translation>
    </message>
    <message>
        <source>The vault in &quot;%1&quot; cannot be opened.</source>
        <translation>لا يمكن فتح الخزنة الموجودة في &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>توجد خزنة على حاسوبك بالفعل. هل تريد استخدام تلك الخزنة؟</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>توجد خزنة على ذاكرة الفلاش بالفعل. هل تريد استخدام تلك الخزنة؟</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>يجب أن تتكون كلمة المرور من ستة أحرف على الأقل. يُرجى التأكد من إدخالها بشكل صحيح.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>كلمتا المرور غير متطابقتين. يُرجى التأكد من إدخال كلتيهما بشكل صحيح.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds a vault. It has been left as it is.</source>
        <translation>يحتوي &quot;%1&quot; على خزنة بالفعل. تُركت كما هي.</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Please make sure that the folder can be written to, then try again.</source>
        <translation>لا يمكن كتابة ملف الإعدادات. يُرجى التأكد من إمكانية الكتابة في المجلد، ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program to copy onto the flash drive.</source>
        <translation>لا تحتوي الحزمة التي نُزّلت على برنامج لنسخه إلى ذاكرة الفلاش.</translation>
    </message>
    <message>
        <source>The portable program could not be copied completely onto the flash drive:
%1</source>
        <translation>تعذّر نسخ البرنامج المحمول بالكامل إلى ذاكرة الفلاش:
%1</translation>
    </message>
</context>
<context>
    <name>QELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>تقدم المزامنة:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - المزامنة</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - تأكيد حذف الملف</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>سيُحذف الملف المدرج أدناه نهائيًا. هل تريد المتابعة؟
لن تتمكن من استعادة هذا الملف إذا تابعت.

 %1</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>اكتمل الإصلاح بنجاح.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>اكتملت المزامنة بنجاح.</translation>
    </message>
    <message>
        <source>Synchronization finished with problems:

%1</source>
        <translation>انتهت المزامنة مع وجود مشكلات:

%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>عدم الحذف</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>تذكّر اختياري ولا تسأل مرة أخرى</translation>
    </message>
</context>
<context>
    <name>QELTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>تم!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>قيد التنفيذ</translation>
    </message>
</context>
<context>
    <name>QELView</name>
    <message>
        <source>Cannot write %1</source>
        <translation>لا يمكن كتابة %1</translation>
    </message>
</context>
<context>
    <name>QelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>نوع التشفير:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>إجمالي عدد الملفات:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>إجمالي مساحة التخزين:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>المسار الفعلي الكامل:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>تعيين كلمة مرور الخزنة</translation>
    </message>
    <message>
        <source>Repair vault </source>
        <translation>إصلاح الخزنة </translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>نظراء المزامنة:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>المجلد المحلي</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>مجلد الخزنة</translation>
    </message>
    <message>
        <source>Add a folder to synchronise with</source>
        <translation>إضافة مجلد للمزامنة معه</translation>
    </message>
    <message>
        <source>Remove the selected peer</source>
        <translation>إزالة النظير المحدد</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>مزامنة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>يُرجى اختيار مجلد للمزامنة معه:</translation>
    </message>
    <message>
        <source>The folder %1 is already synchronised with this vault.</source>
        <translation>المجلد %1 متزامن بالفعل مع هذه الخزنة.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be stored in the vault&apos;s folder.</source>
        <translation>تعذّر حفظ نظير المزامنة في مجلد الخزنة.</translation>
    </message>
    <message>
        <source>The synchronisation peer could not be removed.</source>
        <translation>تعذّرت إزالة نظير المزامنة.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>يُرجى إدخال كلمة مرور جديدة لتشفير المفتاح:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>يُرجى المحاولة مرة أخرى وإدخال كلمة مرور</translation>
    </message>
    <message>
        <source>The password must not begin or end with a blank. Please try again.</source>
        <translation>يجب ألا تبدأ كلمة المرور أو تنتهي بمسافة. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Please enter the new password again:</source>
        <translation>يُرجى إدخال كلمة المرور الجديدة مرة أخرى:</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>تعذّر تعيين كلمة مرور الخزنة.</translation>
    </message>
    <message>
        <source>The vault password could not be stored in the vault&apos;s folder. The previous one still applies.</source>
        <translation>تعذّر حفظ كلمة مرور الخزنة في مجلد الخزنة. تبقى كلمة المرور السابقة سارية.</translation>
    </message>
    <message>
        <source>The vault password was set.</source>
        <translation>عُيّنت كلمة مرور الخزنة.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>تقدم الإصلاح</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>بدء إصلاح ملف الفهرس</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;مرحبًا بك في معالج الاستعادة.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;سيرشدك هذا المعالج خلال عملية استعادة البيانات الحالية من نسخة احتياطية سابقة.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>يُرجى اختيار الموقع المراد استعادته من ملف النسخة الاحتياطية والنقر على &apos;التالي&apos; للمتابعة.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يُرجى تحديد النسخة الاحتياطية المراد استعادتها والنقر على &apos;التالي&apos; للمتابعة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>العمر</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;مفتاح التشفير الخاص بالنسخة الاحتياطية المحددة غير متاح. &lt;/p&gt;&lt;p&gt;توجد نسخة من المفتاح في النسخة الاحتياطية، لكنها محمية بكلمة مرور.&lt;/p&gt;&lt;p&gt;يُرجى إدخال كلمة المرور التي كانت مستخدمة عند إنشاء النسخة الاحتياطية والنقر على &apos;التالي&apos; للمتابعة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;كلمة المرور:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;لقد أدخلت كلمة مرور غير صحيحة. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يُرجى الرجوع والمحاولة مرة أخرى.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;بالنقر على &apos;استعادة&apos; ستستبدل كل البيانات في الخزنة المحددة ببيانات من النسخة الاحتياطية.&lt;/p&gt;&lt;p&gt;انقر على &apos;رجوع&apos; إذا كانت هناك حاجة إلى أي تغييرات قبل المتابعة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;جارٍ استعادة بيانات النسخة الاحتياطية.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;لا تتوفر ملفات نسخ احتياطي أخرى.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;استُعيدت البيانات بنجاح!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;يمكنك الآن إغلاق هذا المعالج والوصول إلى البيانات المستعادة.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - معالج الاستعادة</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>حدّد الخزنة المراد استعادتها</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>خزنة أخرى غير مدرجة</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>منذ %1 يوم</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>حدّد ملفًا لاستعادته أدناه:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>استعادة </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (المراجعة %2) </translation>
    </message>
    <message>
        <source>The vault file is a link.</source>
        <translation>ملف الخزنة رابط.</translation>
    </message>
    <message>
        <source>The revision could not be read whole.</source>
        <translation>تعذّرت قراءة المراجعة بالكامل.</translation>
    </message>
    <message>
        <source>The previous version could not be restored; the file is unchanged.</source>
        <translation>تعذّرت استعادة الإصدار السابق؛ لم يتغيّر الملف.</translation>
    </message>
    <message>
        <source>The vault&apos;s index could not be saved.</source>
        <translation>تعذّر حفظ فهرس الخزنة.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Vantrel - New Version Available</source>
        <translation>Vantrel - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Vantrel - Updates configuration</source>
        <translation>Vantrel - إعدادات التحديثات</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>كم مرة تريد التحقق من وجود تحديثات؟</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>مرة في الأسبوع</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>كل أسبوعين</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>مرة في الشهر</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>التحقق من وجود تحديثات الآن</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>شكرًا لاستخدامك %1
أنت تستخدم %1 %2. لا تتوفر تحديثات حاليًا.
يُرجى المحاولة مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>%1 - New Version Available</source>
        <translation>%1 - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>%1 could not check for updates. Please make sure that you are connected to the internet and try again later.</source>
        <translation>تعذّر على %1 التحقق من وجود تحديثات. يُرجى التأكد من اتصالك بالإنترنت والمحاولة مرة أخرى لاحقًا.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>The download address &quot;%1&quot; is not a secure (https) address.</source>
        <translation>عنوان التنزيل &quot;%1&quot; ليس عنوانًا آمنًا (https).</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>تعذّر حفظ الملف %1: %2.</translation>
    </message>
    <message>
        <source>The signature of the download is too large.</source>
        <translation>توقيع التنزيل كبير جدًا.</translation>
    </message>
    <message>
        <source>The download is larger than an update can be.</source>
        <translation>التنزيل أكبر مما يمكن أن يكون عليه التحديث.</translation>
    </message>
    <message>
        <source>The download was redirected to an address that is not secure.</source>
        <translation>أُعيد توجيه التنزيل إلى عنوان غير آمن.</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>أُعيد توجيه التنزيل مرات كثيرة جدًا.</translation>
    </message>
</context>
<context>
    <name>UpdateInstaller</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>لا يمكن قراءة &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>لا يمكن كتابة &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>فشل التحقق من توقيع التنزيل.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>فشلت عملية التثبيت.</translation>
    </message>
    <message>
        <source>The update holds a link, which is never installed: &quot;%1&quot;</source>
        <translation>يحتوي التحديث على رابط، والروابط لا تُثبَّت أبدًا: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>لا يمكن قراءة &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the way of the update.</source>
        <translation>&quot;%1&quot; يعترض طريق التحديث.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>لا يمكن استبدال &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>بدء مزامنة الملفات الآن.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>عدد الملفات المراد مزامنتها: %1.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>معلومات تتبّع الإصدارات محدّثة.</translation>
    </message>
    <message>
        <source>Versioning need to update the info of %1 file(s).</source>
        <translation>يحتاج تتبّع الإصدارات إلى تحديث معلومات %1 من الملفات.</translation>
    </message>
</context>
<context>
    <name>VTLiteCreatePasswordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>إنشاء كلمة مرور</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>أنشئ كلمة المرور:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>أكّد كلمة المرور:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>تلميح كلمة المرور: (اختياري)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can type a password hint here, to help you remember your password.&lt;/p&gt;&lt;p&gt;The hint is kept on this computer without protection, so it must never give your password away.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;b&gt;pondLisbon&lt;/b&gt; the hint could be &lt;b&gt;water&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يمكنك كتابة تلميح لكلمة المرور هنا ليساعدك على تذكّرها.&lt;/p&gt;&lt;p&gt;يُحفظ التلميح على هذا الحاسوب دون حماية، لذا يجب ألا يكشف كلمة المرور أبدًا.&lt;/p&gt;&lt;p&gt;مثال: لكلمة المرور &lt;b&gt;pondLisbon&lt;/b&gt; يمكن أن يكون التلميح &lt;b&gt;ماء&lt;/b&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>قوة كلمة المرور:</translation>
    </message>
    <message>
        <source>Password Recommendations:</source>
        <translation>توصيات كلمة المرور:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>استخدم أكثر من 6 أحرف</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>استخدم أحرفًا كبيرة وصغيرة</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>استخدم أرقامًا وحروفًا</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>استخدم رموزًا خاصة (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>VaultFolderRemoval</name>
    <message>
        <source>The vault has no folder.</source>
        <translation>ليس للخزنة مجلد.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of the file system.</source>
        <translation>المجلد %1 هو جذر نظام الملفات.</translation>
    </message>
    <message>
        <source>The folder %1 is your home folder.</source>
        <translation>المجلد %1 هو مجلد المنزل الخاص بك.</translation>
    </message>
    <message>
        <source>The folder %1 is the root of a drive.</source>
        <translation>المجلد %1 هو جذر محرك.</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>The repair was cancelled. Nothing was changed.</source>
        <translation>أُلغي الإصلاح. لم يُغيَّر أي شيء.</translation>
    </message>
    <message>
        <source>The vault&apos;s folder could not be read completely. Nothing was changed.</source>
        <translation>تعذّرت قراءة مجلد الخزنة بالكامل. لم يُغيَّر أي شيء.</translation>
    </message>
    <message>
        <source>No encrypted files were found in the vault&apos;s folder. Nothing was changed.</source>
        <translation>لم يُعثر على ملفات مشفّرة في مجلد الخزنة. لم يُغيَّر أي شيء.</translation>
    </message>
    <message>
        <source>The vault is in use. Please try again later. Nothing was changed.</source>
        <translation>الخزنة قيد الاستخدام. يُرجى المحاولة مرة أخرى لاحقًا. لم يُغيَّر أي شيء.</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The previous index was kept.</source>
        <translation>تعذّر حفظ الفهرس الذي أُصلح. احتُفظ بالفهرس السابق.</translation>
    </message>
</context>
<context>
    <name>VaultRestore</name>
    <message>
        <source>The folder %1 cannot be written to. Nothing was changed.</source>
        <translation>لا يمكن الكتابة في المجلد %1. لم يُغيَّر أي شيء.</translation>
    </message>
    <message>
        <source>The restore was cancelled. Nothing was changed.</source>
        <translation>أُلغيت الاستعادة. لم يُغيَّر أي شيء.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely (is the disk full?). Nothing was changed.</source>
        <translation>تعذّر نسخ النسخة الاحتياطية بالكامل (هل القرص ممتلئ؟). لم يُغيَّر أي شيء.</translation>
    </message>
    <message>
        <source>The key of this backup does not open the vault index it holds. Nothing was changed.</source>
        <translation>مفتاح هذه النسخة الاحتياطية لا يفتح فهرس الخزنة الذي تحتويه. لم يُغيَّر أي شيء.</translation>
    </message>
    <message>
        <source>The vault index in this backup is missing or damaged. Nothing was changed.</source>
        <translation>فهرس الخزنة في هذه النسخة الاحتياطية مفقود أو تالف. لم يُغيَّر أي شيء.</translation>
    </message>
    <message>
        <source>This vault is no longer in your vault list.</source>
        <translation>لم تعد هذه الخزنة في قائمة خزناتك.</translation>
    </message>
    <message>
        <source>The folder of vault %1 cannot be found. Connect the drive that holds it and try again.</source>
        <translation>لا يمكن العثور على مجلد الخزنة %1. صِل المحرك الذي يحتويه وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced (is it in use?). Nothing was changed.</source>
        <translation>تعذّر استبدال مجلد الخزنة %1 (هل هو قيد الاستخدام؟). لم يُغيَّر أي شيء.</translation>
    </message>
    <message>
        <source>The folder of vault %1 could not be replaced. Nothing was changed.</source>
        <translation>تعذّر استبدال مجلد الخزنة %1. لم يُغيَّر أي شيء.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1). Your vault was left as it was.</source>
        <translation>تعذّر فتح الخزنة المستعادة (%1). تُركت خزنتك كما كانت.</translation>
    </message>
    <message>
        <source>The vault was restored, but its index could not be saved.</source>
        <translation>استُعيدت الخزنة، لكن تعذّر حفظ فهرسها.</translation>
    </message>
    <message>
        <source>This backup holds no readable vault version file.</source>
        <translation>لا تحتوي هذه النسخة الاحتياطية على ملف إصدار خزنة قابل للقراءة.</translation>
    </message>
    <message>
        <source>This vault is already in your vault list: choose it by its name to restore it.</source>
        <translation>هذه الخزنة موجودة بالفعل في قائمة خزناتك: اخترها باسمها لاستعادتها.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>يُرجى اختيار المجلد الذي تريد حفظ الخزنة فيه.</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty. Please choose another folder.</source>
        <translation>المجلد %1 موجود بالفعل وليس فارغًا. يُرجى اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened (%1).</source>
        <translation>تعذّر فتح الخزنة المستعادة (%1).</translation>
    </message>
</context>
<context>
    <name>VaultStatus</name>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>، حماية الخزنة: %1</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (مستخدم %1%)</translation>
    </message>
    <message>
        <source> (%1 items)</source>
        <translation> (%1 من العناصر)</translation>
    </message>
    <message>
        <source> (1 item)</source>
        <translation> (عنصر واحد)</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>إظهار النص العادي</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>مستوى الأمان</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>فوري</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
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
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>إدخال</translation>
    </message>
</context>
<context>
    <name>dravik_eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>اتفاقية ترخيص المستخدم النهائي</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Dravik End User License Agreement&lt;/h3&gt;&lt;p&gt;This agreement covers the Dravik USB flash drive and the software supplied with it.&lt;/p&gt;&lt;p&gt;1. You may use the supplied software with the Dravik flash drive that it came with.&lt;/p&gt;&lt;p&gt;2. Dravik gives no warranty for the software beyond what the law requires, and is not liable for any loss of data.&lt;/p&gt;&lt;p&gt;3. Keep your password safe: files protected with it cannot be recovered without it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;اتفاقية ترخيص المستخدم النهائي من Dravik&lt;/h3&gt;&lt;p&gt;تشمل هذه الاتفاقية ذاكرة الفلاش Dravik USB والبرنامج المرفق بها.&lt;/p&gt;&lt;p&gt;1. يمكنك استخدام البرنامج المرفق مع ذاكرة الفلاش Dravik التي جاء معها.&lt;/p&gt;&lt;p&gt;2. لا تقدم Dravik أي ضمان للبرنامج يتجاوز ما يقتضيه القانون، ولا تتحمل المسؤولية عن أي فقدان للبيانات.&lt;/p&gt;&lt;p&gt;3. احفظ كلمة المرور في مكان آمن: لا يمكن استعادة الملفات المحمية بها من دونها.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>أوافق على شروط الترخيص</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Vantrel&amp;#8482; software for Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The Vantrel&amp;#8482; software on this drive is licensed to you under the Vantrel&amp;#8482; End User License Agreement, supplied with it as part of the Dravik edition.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;برنامج Vantrel&amp;#8482; لـ Dravik&lt;/b&gt;&lt;/p&gt;&lt;p&gt;برنامج Vantrel&amp;#8482; الموجود على هذا المحرك مرخّص لك بموجب اتفاقية ترخيص المستخدم النهائي لـ Vantrel&amp;#8482;، المرفقة به جزءًا من إصدار Dravik.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>dravik_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>حماية البيانات</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 طرق لحماية ملفاتك</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>اسحب الملفات وأفلتها على الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>انسخ الملفات والصقها على الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>انقر على زر &apos;إضافة ملفات&apos; لاستعراض الملفات وإضافتها</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>استخدم النسخ الاحتياطي للبيانات لحماية بياناتك من الفقدان</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>اتفاقية ترخيص المستخدم النهائي</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Vantrel&amp;#8482; End User License Agreement&lt;/h3&gt;&lt;p&gt;Please read these terms before you use Vantrel&amp;#8482;. By ticking the box below you agree to them.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; is licensed, not sold. You may install and use it on the computers and flash drives that you own or control.&lt;/p&gt;&lt;p&gt;2. You are responsible for your master password. Files in a vault cannot be recovered without it: keep a safe note of it, and keep backups of your vaults.&lt;/p&gt;&lt;p&gt;3. You may not reverse engineer, resell or redistribute the program except as allowed by law.&lt;/p&gt;&lt;p&gt;4. The program is provided &amp;quot;as is&amp;quot;, without warranty of any kind. The maker is not liable for any loss of data or for damages arising from its use.&lt;/p&gt;&lt;p&gt;5. The program may contact the maker&amp;#39;s update service to check for new versions. No file content and no password is sent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;اتفاقية ترخيص المستخدم النهائي لـ Vantrel&amp;#8482;&lt;/h3&gt;&lt;p&gt;يُرجى قراءة هذه الشروط قبل استخدام Vantrel&amp;#8482;. بتحديد المربع أدناه فإنك توافق عليها.&lt;/p&gt;&lt;p&gt;1. Vantrel&amp;#8482; مرخّص وليس مبيعًا. يمكنك تثبيته واستخدامه على الحواسيب وذاكرات الفلاش التي تملكها أو تتحكم فيها.&lt;/p&gt;&lt;p&gt;2. أنت مسؤول عن كلمة المرور الرئيسية. لا يمكن استعادة الملفات الموجودة في خزنة من دونها: دوّنها في مكان آمن، واحتفظ بنسخ احتياطية من خزناتك.&lt;/p&gt;&lt;p&gt;3. لا يجوز لك إجراء هندسة عكسية للبرنامج أو إعادة بيعه أو إعادة توزيعه إلا بما يسمح به القانون.&lt;/p&gt;&lt;p&gt;4. يُقدَّم البرنامج &amp;quot;كما هو&amp;quot;، دون أي ضمان من أي نوع. لا يتحمل الصانع المسؤولية عن أي فقدان للبيانات أو عن الأضرار الناشئة عن استخدامه.&lt;/p&gt;&lt;p&gt;5. قد يتصل البرنامج بخدمة التحديث لدى الصانع للتحقق من وجود إصدارات جديدة. لا يُرسل أي محتوى ملفات ولا أي كلمة مرور.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>أوافق على شروط الترخيص</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
</TS>
