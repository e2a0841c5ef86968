// A plugin of an older kind: only the forms without texts. It writes what it
// was handed into the base folder and, for Create, a spread file.
#include "core/spreads/SpreadEditorApi.h"

#include <cstdio>
#include <string>

namespace {

bool record(const SorvelSpreadEditorRecord *r, const char *what)
{
    const std::string base = r->baseDir;
    if (FILE *f = std::fopen((base + "/plugin-call.txt").c_str(), "w")) {
        std::fprintf(f, "%s size=%u creating=%d wide=%d view=%dx%d name=%s window=%d\n", what, r->size, r->creating,
                     r->wideTable, r->viewWidth, r->viewHeight, r->spreadName, r->mainWindow != nullptr);
        std::fclose(f);
    }
    return true;
}

} // namespace

extern "C" {
__attribute__((visibility("default"))) bool CreateNewSpr(const SorvelSpreadEditorRecord *r)
{
    const std::string base = r->baseDir;
    // One position, "Now", stored as the program stores spreads (inverted bytes).
    const unsigned char inverted[] = {0xfe, 0xfe, 0xfe, 0xfe, 0xfe, 0xfe, 0xce, 0xf2, 0xf5,
                                      0xfe, 0xfe, 0xfe, 0xfe, 0xfe, 0xfe, 0xcf, 0xd3, 0xcf, 0xd3,
                                      0xb1, 0x90, 0x88, 0xf2, 0xf5};
    if (FILE *f = std::fopen((base + "/Spreads/Made by an old plugin.spread").c_str(), "wb")) {
        std::fwrite(inverted, 1, sizeof inverted, f);
        std::fclose(f);
    }
    return record(r, "CreateNewSpr");
}

__attribute__((visibility("default"))) bool EditSpr(const SorvelSpreadEditorRecord *r)
{
    return record(r, "EditSpr");
}
}
