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
</context>
</TS>
