<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>فتح الإعدادات</translation>
    </message>
    <message>
        <source>Pelmont Agent</source>
        <translation>Pelmont Agent</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>قيد التطوير</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>مجلد Pelmont Agent</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>غير محدد</translation>
    </message>
    <message>
        <source>Pelmont Agent %1</source>
        <translation>Pelmont Agent، الإصدار %1</translation>
    </message>
</context>
<context>
    <name>AlbumPage</name>
    <message>
        <source>Album</source>
        <translation>الألبوم</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>ابحث في الوصفات</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Loading the recipes…</source>
        <translation>جارٍ تحميل الوصفات…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The recipes could not be loaded. Connect to the internet and open Album again; once loaded, they stay on this computer.</source>
        <translation>تعذّر تحميل الوصفات. اتصل بالإنترنت وافتح الألبوم مرة أخرى؛ بعد تحميلها تبقى على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>%1 وصفة</translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation>لا توجد وصفة مطابقة.</translation>
    </message>
    <message>
        <source>Choose a recipe to see how to craft it.</source>
        <translation>اختر وصفة لترى طريقة صنعها.</translation>
    </message>
    <message>
        <source>Crafting</source>
        <translation>الصنع</translation>
    </message>
    <message>
        <source>How to obtain</source>
        <translation>طريقة الحصول عليه</translation>
    </message>
    <message>
        <source>No recipe information for this item.</source>
        <translation>لا توجد معلومات وصفة لهذا العنصر.</translation>
    </message>
</context>
<context>
    <name>ArcadePage</name>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>أفضل النماذج</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>المثبّتة</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>تتوفر تحديثات</translation>
    </message>
    <message>
        <source>Nothing matches this filter.</source>
        <translation>لا شيء يطابق هذا المرشّح.</translation>
    </message>
</context>
<context>
    <name>BrandModel</name>
    <message>
        <source>Not installed</source>
        <translation>غير مثبّت</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>محدَّث</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>Installed, version unclear</source>
        <translation>مثبّت، والإصدار غير واضح</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
</context>
<context>
    <name>BrandsPage</name>
    <message>
        <source>No Minecraft folder chosen</source>
        <translation>لم يتم اختيار مجلد Minecraft</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>اختيار المجلد</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>فتح Minecraft Launcher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>latest %1</source>
        <translation>الأحدث %1</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder</source>
        <translation>اختر مجلد Minecraft الخاص بك</translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Install this product?</source>
        <translation>هل تريد تثبيت هذا المنتج؟</translation>
    </message>
    <message>
        <source>A mod by its own authors, not made by Pelmont Developer Program. Pelmont Store downloads it straight from Modrinth when you press Install, because its licence does not allow Pelmont Developer Program to host it. Client-side only.</source>
        <translation>تعديل من صنع مؤلفيه، وليس من صنع Pelmont Developer Program. يقوم Pelmont Store بتنزيله مباشرةً من Modrinth عند الضغط على «تثبيت»، لأن ترخيصه لا يسمح لـ Pelmont Developer Program باستضافته. للعميل فقط.</translation>
    </message>
    <message>
        <source>A product by its own authors, not made by Pelmont Developer Program.</source>
        <translation>منتج من صنع مؤلفيه، وليس من صنع Pelmont Developer Program.</translation>
    </message>
    <message>
        <source>Fabric API is also needed. If it is missing from your mods folder, Pelmont Store downloads it from Modrinth as well, and checks it before anything is installed.</source>
        <translation>يلزم أيضًا Fabric API. إذا لم يكن موجودًا في مجلد mods لديك، فسيقوم Pelmont Store بتنزيله من Modrinth أيضًا، ويتحقق منه قبل تثبيت أي شيء.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>DiscoverPage</name>
    <message>
        <source>Discover</source>
        <translation>اكتشف</translation>
    </message>
    <message>
        <source>New release</source>
        <translation>إصدار جديد</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>مميّز</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>الإصدار %1 · %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>%1 products</source>
        <translation>عدد المنتجات: %1</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>لم يتم تحميل قائمة المنتجات.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Nothing matches your search.</source>
        <translation>لا شيء يطابق بحثك.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>مؤرشف</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>مثبّت</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
</context>
<context>
    <name>LaunchService</name>
    <message>
        <source>The Minecraft Launcher is open. Choose your Fabric profile and press Play.</source>
        <translation>تم فتح Minecraft Launcher. اختر ملف Fabric الشخصي واضغط «لعب».</translation>
    </message>
    <message>
        <source>The Minecraft Launcher did not open. Start it yourself and choose your Fabric profile.</source>
        <translation>لم يُفتح Minecraft Launcher. شغّله بنفسك واختر ملف Fabric الشخصي.</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>No folder yet</source>
        <translation>لا يوجد مجلد بعد</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Nothing installed</source>
        <translation>لا شيء مثبّت</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>%1 مثبّتة</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page.</source>
        <translation>اختر مجلد Minecraft من صفحة «النماذج».</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>فتح Minecraft Launcher</translation>
    </message>
    <message>
        <source>Installed %1</source>
        <translation>مثبّت: %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>مثبّت</translation>
    </message>
    <message>
        <source>Nothing installed yet. Get a product from Discover.</source>
        <translation>لم يُثبَّت شيء بعد. احصل على منتج من «اكتشف».</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>لم تُحمَّل قائمة المنتجات.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Pelmont</source>
        <translation>Pelmont</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>OptimizePage</name>
    <message>
        <source>Unmeasured</source>
        <translation>غير مقيس</translation>
    </message>
    <message>
        <source>All done.</source>
        <translation>تم.</translation>
    </message>
    <message>
        <source>Permission was not given, so it did not run.</source>
        <translation>لم يُمنح الإذن، لذا لم يُنفَّذ.</translation>
    </message>
    <message>
        <source>This does not work on this computer yet.</source>
        <translation>هذا لا يعمل على هذا الحاسوب بعد.</translation>
    </message>
    <message>
        <source>That did not work.</source>
        <translation>لم ينجح ذلك.</translation>
    </message>
    <message>
        <source>Moved %1 files to the Trash. Empty the Trash to get the space back.</source>
        <translation>نُقل %1 من الملفات إلى سلة المهملات. أفرغ سلة المهملات لاستعادة المساحة.</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>التحسين</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>الذاكرة</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>العمل</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>الملفات المؤقتة</translation>
    </message>
    <message>
        <source>Memory free right now</source>
        <translation>الذاكرة المتاحة الآن</translation>
    </message>
    <message>
        <source>Memory (RAM) is the temporary desk space your computer uses while apps are open.</source>
        <translation>الذاكرة (RAM) هي مساحة المكتب المؤقتة التي يستخدمها حاسوبك ما دامت التطبيقات مفتوحة.</translation>
    </message>
    <message>
        <source>Tidying up</source>
        <translation>جارٍ الترتيب</translation>
    </message>
    <message>
        <source>Tidy Up Memory</source>
        <translation>ترتيب الذاكرة</translation>
    </message>
    <message>
        <source>Memory freed: %1</source>
        <translation>الذاكرة المحرَّرة: %1</translation>
    </message>
    <message>
        <source>Background processes are programs running quietly behind the scenes.</source>
        <translation>عمليات الخلفية برامج تعمل بهدوء خلف الكواليس.</translation>
    </message>
    <message>
        <source>Pause Selected Apps</source>
        <translation>إيقاف التطبيقات المحددة مؤقتًا</translation>
    </message>
    <message>
        <source>Nothing is paused until you choose it. Everything resumes when Pelmont closes.</source>
        <translation>لا يُوقَف أي شيء مؤقتًا حتى تختاره. يُستأنف كل شيء عند إغلاق Pelmont.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>موقوف مؤقتًا</translation>
    </message>
    <message>
        <source>We cannot tell what this one does yet</source>
        <translation>لا يمكننا بعدُ معرفة ما يفعله هذا البرنامج</translation>
    </message>
    <message>
        <source>%1 and its helpers</source>
        <translation>%1 وبرامجه المساعدة</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Your work</source>
        <translation>عملك</translation>
    </message>
    <message>
        <source>Choose your work</source>
        <translation>اختر عملك</translation>
    </message>
    <message>
        <source>Prioritised</source>
        <translation>ذو أولوية</translation>
    </message>
    <message>
        <source>Prioritise This Work</source>
        <translation>إعطاء الأولوية لهذا العمل</translation>
    </message>
    <message>
        <source>CPU priority means telling your computer to focus on your main work first.</source>
        <translation>أولوية المعالج تعني أن يهتم حاسوبك بعملك الرئيسي أولًا.</translation>
    </message>
    <message>
        <source>Speed change</source>
        <translation>تغيّر السرعة</translation>
    </message>
    <message>
        <source>Frame rate change</source>
        <translation>تغيّر معدل الإطارات</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>جارٍ الفحص</translation>
    </message>
    <message>
        <source>Cache is leftover temporary notes from apps that are no longer needed.</source>
        <translation>ذاكرة التخزين المؤقت ملاحظات مؤقتة خلّفتها تطبيقات ولم تعد مطلوبة.</translation>
    </message>
    <message>
        <source>Only files unused for 7 days go to the Trash, so you can put them back. Your documents and saved work are never touched.</source>
        <translation>لا تُنقل إلى سلة المهملات إلا الملفات غير المستخدمة منذ 7 أيام، لذا يمكنك استعادتها. لا تُمَس مستنداتك وأعمالك المحفوظة أبدًا.</translation>
    </message>
    <message>
        <source>Unused for 7 days: %1</source>
        <translation>غير مستخدمة منذ 7 أيام: %1</translation>
    </message>
    <message>
        <source>Clean Up Temporary Files</source>
        <translation>تنظيف الملفات المؤقتة</translation>
    </message>
</context>
<context>
    <name>ProductPage</name>
    <message>
        <source>Bold looks and fresh features for every world.</source>
        <translation>مظهر جريء وميزات جديدة لكل عالم.</translation>
    </message>
    <message>
        <source>Light and quick, made for everyday play.</source>
        <translation>خفيف وسريع، مصمَّم للعب اليومي.</translation>
    </message>
    <message>
        <source>Built for servers, just as at home in single player.</source>
        <translation>مصمَّم للخوادم، ومريح بالقدر نفسه في اللعب الفردي.</translation>
    </message>
    <message>
        <source>A client-side mod by its own authors, installed in one step.</source>
        <translation>تعديل من جهة العميل من صنع مؤلفيه، يُثبَّت بخطوة واحدة.</translation>
    </message>
    <message>
        <source>Find it on its own website.</source>
        <translation>تجده على موقعه الخاص.</translation>
    </message>
    <message>
        <source>A whole pack, kept up to date in one step.</source>
        <translation>حزمة كاملة تبقى محدَّثة بخطوة واحدة.</translation>
    </message>
    <message>
        <source>Not published</source>
        <translation>غير منشور</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>الإصدار %1 · %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Minecraft</source>
        <translation>Minecraft</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>غير محدد</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>الموقع الإلكتروني</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>ما الجديد</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>سجل الإصدارات</translation>
    </message>
    <message>
        <source>This product is archived and cannot be installed.</source>
        <translation>هذا المنتج مؤرشف ولا يمكن تثبيته.</translation>
    </message>
    <message>
        <source>This product is not installed from here.</source>
        <translation>لا يُثبَّت هذا المنتج من هنا.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder on the Models page first.</source>
        <translation>اختر أولًا مجلد Minecraft من صفحة «النماذج».</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>احصل عليه</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>فتح الموقع</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>New creatures for your worlds, spawning where you choose.</source>
        <translation>مخلوقات جديدة لعوالمك، تظهر حيث تختار.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pelmont Agent is not running.</source>
        <translation>Pelmont Agent لا يعمل.</translation>
    </message>
    <message>
        <source>Pelmont Agent is not set up in this folder.</source>
        <translation>لم يتم إعداد Pelmont Agent في هذا المجلد.</translation>
    </message>
    <message>
        <source>Pelmont Agent refused the connection. Check the Pelmont Agent folder.</source>
        <translation>رفض Pelmont Agent الاتصال. تحقّق من مجلد Pelmont Agent.</translation>
    </message>
    <message>
        <source>Pelmont Agent is busy. Try again in a moment.</source>
        <translation>Pelmont Agent مشغول. حاول مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Pelmont Agent is locked by another action.</source>
        <translation>Pelmont Agent مقفل بسبب إجراء آخر.</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>لم يتم تأكيد الإجراء.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>تم الإيقاف.</translation>
    </message>
    <message>
        <source>Another program holds Pelmont Agent&apos;s port, so Pelmont sent it nothing.</source>
        <translation>يستخدم برنامج آخر منفذ Pelmont Agent، لذا لم يرسل Pelmont إليه شيئًا.</translation>
    </message>
    <message>
        <source>The file tarven-agent.json in this folder is a link or belongs to another user, so Pelmont did not read it.</source>
        <translation>الملف tarven-agent.json في هذا المجلد رابط أو يخص مستخدمًا آخر، لذا لم يقرأه Pelmont.</translation>
    </message>
    <message>
        <source>Pelmont Agent answered in a way Pelmont does not understand.</source>
        <translation>ردّ Pelmont Agent بطريقة لا يفهمها Pelmont.</translation>
    </message>
    <message>
        <source>Downloading Fabric API</source>
        <translation>جارٍ تنزيل Fabric API</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>جارٍ تنزيل %1</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>جارٍ فحص الملفات</translation>
    </message>
    <message>
        <source>Unpacking</source>
        <translation>جارٍ فك الضغط</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>جارٍ تثبيت %1</translation>
    </message>
    <message>
        <source>Backing up your pack</source>
        <translation>جارٍ نسخ حزمتك احتياطيًا</translation>
    </message>
    <message>
        <source>Applying the update</source>
        <translation>جارٍ تطبيق التحديث</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>جارٍ الإنهاء</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>جارٍ العمل</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Tarven.Core %1</source>
        <translation>Tarven.Core %1</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Follows this computer</source>
        <translation>يتبع هذا الحاسوب</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>التحديثات التلقائية</translation>
    </message>
    <message>
        <source>Saved for the Store. Pelmont does not install updates by itself yet.</source>
        <translation>يُحفَظ للمتجر. لا يثبّت Pelmont التحديثات بنفسه بعد.</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>مجلد Pelmont Agent</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>غير محدد</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>اختر مجلدًا</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>التشخيص</translation>
    </message>
    <message>
        <source>Save diagnostics report</source>
        <translation>حفظ تقرير التشخيص</translation>
    </message>
    <message>
        <source>A text file on this computer. It holds no tokens and no keys. Nothing is sent anywhere.</source>
        <translation>ملف نصي على هذا الحاسوب. لا يحتوي على رموز مميزة ولا مفاتيح. لا يُرسَل أي شيء إلى أي مكان.</translation>
    </message>
    <message>
        <source>Product list address</source>
        <translation>عنوان قائمة المنتجات</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>أحدث حزمة %1</translation>
    </message>
    <message>
        <source>Unknown until the product list loads</source>
        <translation>غير معروف حتى تُحمَّل قائمة المنتجات</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder</source>
        <translation>اختر مجلد Pelmont Agent</translation>
    </message>
    <message>
        <source>Save the diagnostics report</source>
        <translation>احفظ تقرير التشخيص</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Discover</source>
        <translation>اكتشف</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>التحسين</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>الألبوم</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>النماذج</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Pelmont</source>
        <translation>Pelmont</translation>
    </message>
</context>
<context>
    <name>StudioPage</name>
    <message>
        <source>Running</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>جارٍ التشغيل</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>جارٍ التحديث</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>جارٍ الإيقاف</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>تعطّل</translation>
    </message>
    <message>
        <source>Running outside Pelmont Agent</source>
        <translation>يعمل خارج Pelmont Agent</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Agent not running</source>
        <translation>الوكيل لا يعمل</translation>
    </message>
    <message>
        <source>%1 online</source>
        <translation>%1 متصل الآن</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>نسخ احتياطي الآن</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>آخر نسخة احتياطية %1</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>لا توجد نسخة احتياطية بعد</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>استعادة…</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>هل تريد استعادة هذه النسخة الاحتياطية؟</translation>
    </message>
    <message>
        <source>The server will stop. A fresh backup is taken first. The world is replaced by the one from %1.</source>
        <translation>سيتوقف الخادم. تُؤخذ نسخة احتياطية جديدة أولًا. ثم يُستبدَل العالم بعالم %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>النشاط</translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation>لم يحدث شيء بعد.</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>السجلات</translation>
    </message>
    <message>
        <source>No lines yet.</source>
        <translation>لا توجد أسطر بعد.</translation>
    </message>
</context>
<context>
    <name>ToolsPage</name>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>قيد التطوير</translation>
    </message>
    <message>
        <source>Rendering performance for Minecraft</source>
        <translation>أداء عرض أفضل في Minecraft</translation>
    </message>
    <message>
        <source>Shader pack support</source>
        <translation>دعم حزم الظلال</translation>
    </message>
    <message>
        <source>Shader packs</source>
        <translation>حزم الظلال</translation>
    </message>
    <message>
        <source>Lighting packs for Minecraft</source>
        <translation>حزم إضاءة لـ Minecraft</translation>
    </message>
</context>
<context>
    <name>UpdatesPage</name>
    <message>
        <source>No folder yet</source>
        <translation>لا يوجد مجلد بعد</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>محدَّث</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 بانتظار التحديث</translation>
    </message>
    <message>
        <source>Checks the published versions against your Minecraft folder.</source>
        <translation>يقارن الإصدارات المنشورة بما في مجلد Minecraft لديك.</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>تحديث الكل</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>التحقق مجددًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>من %1 إلى %2</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page to see updates.</source>
        <translation>اختر مجلد Minecraft من صفحة «النماذج» لرؤية التحديثات.</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>لم تُحمَّل قائمة المنتجات.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>كل شيء محدَّث.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreBridge</name>
    <message>
        <source>Saving</source>
        <translation>جارٍ الحفظ</translation>
    </message>
    <message>
        <source>The choice could not be saved on this computer.</source>
        <translation>تعذّر حفظ الاختيار على هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>لم يتم اختيار أي ملف.</translation>
    </message>
    <message>
        <source>Report saved on this computer.</source>
        <translation>تم حفظ التقرير على هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>The report could not be saved to that file.</source>
        <translation>تعذّر حفظ التقرير في ذلك الملف.</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>أفضل النماذج</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>قريبًا</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>مؤرشف</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>احصل عليه</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>مثبّت</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>الموقع الإلكتروني</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>جارٍ البدء</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder in Settings first.</source>
        <translation>اختر مجلد Pelmont Agent في الإعدادات أولًا.</translation>
    </message>
    <message>
        <source>Sending to Pelmont Agent</source>
        <translation>جارٍ الإرسال إلى Pelmont Agent</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>لم يتم تأكيد الإجراء.</translation>
    </message>
    <message>
        <source>No backup is chosen.</source>
        <translation>لم يتم اختيار نسخة احتياطية.</translation>
    </message>
    <message>
        <source>Another task is running. Try again when it finishes.</source>
        <translation>هناك مهمة أخرى قيد التشغيل. حاول مرة أخرى عند انتهائها.</translation>
    </message>
    <message>
        <source>Restoring the backup</source>
        <translation>جارٍ استعادة النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>جارٍ تثبيت %1</translation>
    </message>
    <message>
        <source>Nothing installed to update for %1.</source>
        <translation>لا يوجد تثبيت لـ %1 يمكن تحديثه.</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>جارٍ تحديث %1</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>كل شيء محدّث.</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>جارٍ الإلغاء</translation>
    </message>
    <message>
        <source>Wait for the current task to finish.</source>
        <translation>انتظر حتى تنتهي المهمة الحالية.</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder first.</source>
        <translation>اختر مجلد Minecraft الخاص بك أولًا.</translation>
    </message>
    <message>
        <source>Install a product first. The launcher opens after that.</source>
        <translation>ثبّت منتجًا أولًا، وبعد ذلك يُفتح المشغّل.</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>أحدث حزمة %1</translation>
    </message>
    <message>
        <source>No folder yet</source>
        <translation>لا يوجد مجلد بعد</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder to begin.</source>
        <translation>اختر مجلد Minecraft الخاص بك للبدء.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>لا يوجد ما يُعرض</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>لم يتم تحميل قائمة المنتجات.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>محدّث</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 بحاجة إلى تحديث</translation>
    </message>
    <message>
        <source>Reading settings</source>
        <translation>جارٍ قراءة الإعدادات</translation>
    </message>
    <message>
        <source>Reading the product list</source>
        <translation>جارٍ قراءة قائمة المنتجات</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>جارٍ البحث عن تحديثات</translation>
    </message>
    <message>
        <source>No product list address is set.</source>
        <translation>لم يتم تعيين عنوان لقائمة المنتجات.</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>جارٍ قراءة المجلد</translation>
    </message>
    <message>
        <source>Finding Minecraft</source>
        <translation>جارٍ البحث عن Minecraft</translation>
    </message>
    <message>
        <source>That product is no longer available from Pelmont Store.</source>
        <translation>لم يعد هذا المنتج متاحًا في Pelmont Store.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreWorker</name>
    <message>
        <source>The launcher configuration could not be read</source>
        <translation>تعذّرت قراءة إعدادات المشغّل</translation>
    </message>
    <message>
        <source>Tarven.Core is not running</source>
        <translation>Tarven.Core لا يعمل</translation>
    </message>
    <message>
        <source>This setting is not kept in the launcher configuration.</source>
        <translation>لا يُحفظ هذا الإعداد في إعدادات المشغّل.</translation>
    </message>
    <message>
        <source>The launcher configuration could not be saved</source>
        <translation>تعذّر حفظ إعدادات المشغّل</translation>
    </message>
    <message>
        <source>The launcher configuration could not be read; it was kept as %1.</source>
        <translation>تعذّرت قراءة إعدادات المشغّل، فاحتُفظ بها باسم %1.</translation>
    </message>
    <message>
        <source>The install ended without a result.</source>
        <translation>انتهى التثبيت دون نتيجة.</translation>
    </message>
    <message>
        <source>Load the product list before installing.</source>
        <translation>حمّل قائمة المنتجات قبل التثبيت.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder first.</source>
        <translation>اختر مجلدًا لـ Minecraft أولًا.</translation>
    </message>
    <message>
        <source>This product name from the product list cannot be used: %1</source>
        <translation>لا يمكن استخدام اسم المنتج هذا من قائمة المنتجات: %1</translation>
    </message>
    <message>
        <source>The install could not start</source>
        <translation>تعذّر بدء التثبيت</translation>
    </message>
    <message>
        <source>The install ended without a message.</source>
        <translation>انتهى التثبيت دون رسالة.</translation>
    </message>
    <message>
        <source>The product list could not be used</source>
        <translation>تعذّر استخدام قائمة المنتجات</translation>
    </message>
    <message>
        <source>The product list request could not start</source>
        <translation>تعذّر بدء طلب قائمة المنتجات</translation>
    </message>
    <message>
        <source>The product list file cannot be opened: %1</source>
        <translation>لا يمكن فتح ملف قائمة المنتجات: %1</translation>
    </message>
    <message>
        <source>The product list file is too large: %1</source>
        <translation>ملف قائمة المنتجات كبير جدًا: %1</translation>
    </message>
    <message>
        <source>This product cannot be checked</source>
        <translation>لا يمكن فحص هذا المنتج</translation>
    </message>
    <message>
        <source>No product list: release notes are not shown.</source>
        <translation>لا توجد قائمة منتجات: لن تُعرض ملاحظات الإصدار.</translation>
    </message>
    <message>
        <source>No release notes for %1.</source>
        <translation>لا توجد ملاحظات إصدار لـ %1.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::TarvenHost</name>
    <message>
        <source>Tarven.Core could not start</source>
        <translation>تعذّر تشغيل Tarven.Core</translation>
    </message>
</context>
</TS>
