// Linked into the programs that draw pictures (album tiles, dialog icons).
// Qt 6.4's software scene graph keeps the textures of pictures still cached
// at exit and never frees them. Excused from LeakSanitizer's report: the
// allocations of Qt's image and texture classes, and those made by Qt Quick
// itself, whose frames carry no names in Debian's build; the programs' own
// code is still checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:QSGTexture::QSGTexture\n"
           "leak:QImageData::create\n"
           "leak:QPixmap::fromImage\n"
           "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n"
           "leak:libQt6Quick.so.6\n";
}
