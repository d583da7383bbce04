<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>فتح الإعدادات</translation>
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
</TS>
