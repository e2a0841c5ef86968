/* The records the program hands to the spread-editor plugin (libRegister.so),
   as plain C so that a plugin built apart from the program can read them.
   Texts are zero-terminated UTF-8; booleans are one byte; `size` is the size
   of the record as the program built it, so a plugin can tell what it may read.
   The program calls, looked up by name and with C linkage:
     bool CreateNewSprA(const SorvelSpreadEditorRecordA *)   true when a spread was written
     bool CreateNewSpr(const SorvelSpreadEditorRecord *)     the older form
     bool EditSprA(const SorvelSpreadEditorRecordA *)        result not used
     bool EditSpr(const SorvelSpreadEditorRecord *)          the older form
   and prefers the "A" forms. */
#ifndef SORVEL_SPREAD_EDITOR_API_H
#define SORVEL_SPREAD_EDITOR_API_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SORVEL_SPREAD_EDITOR_VERSION 2

/* The interface texts the "A" record carries, in this order. */
enum SorvelSpreadEditorText {
    SorvelNewSpreadCaption,      /* 33 */
    SorvelEditSpreadCaption,     /* 35 */
    SorvelAddButton,             /* 36 */
    SorvelDeleteButton,          /* 37 */
    SorvelExplanationButton,     /* 38 */
    SorvelSaveButton,            /* 5 */
    SorvelCancelButton,          /* 1 */
    SorvelNoPositions,           /* 121 */
    SorvelPositionsWithoutMeaning, /* 122 */
    SorvelSignificatorMeaning,   /* 128 */
    SorvelExplanationCaption,    /* 129 */
    SorvelNameLabel,             /* 131 */
    SorvelNameMissing,           /* 132 */
    SorvelNameTaken,             /* 133 */
    SorvelNameNotAFileName,      /* 134 */
    SorvelEditorHint,            /* 135 */
    SorvelProposedName,          /* 136 */
    SorvelSpreadEditorTextCount
};

/* The texts this program adds after the 17 above. */
enum SorvelSpreadEditorMoreText {
    SorvelSnapToGrid,
    SorvelWriteFailed,           /* "Could not write in a file." */
    SorvelSpreadUnreadable,      /* 109 */
    SorvelSpreadEditorMoreTextCount
};

/* The texts version 2 adds: the question before a spread's position count
   changes, and the words the plugin showed in English before. */
enum SorvelSpreadEditorV2Text {
    SorvelUsedByReadings,        /* "%1 saved readings ..." with %2 the new and %3 the old count */
    SorvelSaveUnderNewName,
    SorvelSaveAnyway,
    SorvelSignificatorBox,       /* 154 */
    SorvelAddHint,
    SorvelDeleteHint,
    SorvelExplanationHint,
    SorvelSaveHint,
    SorvelSpreadEditorV2TextCount
};

typedef struct SorvelSpreadEditorRecordA {
    uint32_t size;
    uint32_t version;
    int32_t tableColour;     /* 0x00BBGGRR */
    const char *spreadName;  /* empty when creating */
    const char *baseDir;
    const char *texts[SorvelSpreadEditorTextCount];
    uint8_t creating;
    uint8_t wideTable;       /* the table is wider than 1200 pixels */
    int32_t viewWidth;       /* the table's spread view in its normal place */
    int32_t viewHeight;
    void *mainWindow;        /* the QWidget the dialogs belong to */
    /* Version 1 and later. */
    const char *moreTexts[SorvelSpreadEditorMoreTextCount];
    /* Version 2 and later. */
    const char *textsV2[SorvelSpreadEditorV2TextCount];
} SorvelSpreadEditorRecordA;

typedef struct SorvelSpreadEditorRecord {
    uint32_t size;
    uint32_t version;
    int32_t tableColour;
    const char *spreadName;
    const char *baseDir;
    uint8_t creating;
    uint8_t wideTable;
    int32_t viewWidth;
    int32_t viewHeight;
    void *mainWindow;
} SorvelSpreadEditorRecord;

typedef bool (*SorvelSpreadEditorCallA)(const SorvelSpreadEditorRecordA *);
typedef bool (*SorvelSpreadEditorCall)(const SorvelSpreadEditorRecord *);

#ifdef __cplusplus
}
#endif

#endif
