// The program's sixteen image lists, built once when the main window is
// created from the PNG strips of the resources (":/quarvo/images/<name>.png",
// each strip cut by its list's width). An index no strip holds shows the icon
// of the program's icon theme that the table of theme icons names for it
// (QuarvoThemeIcons.h), drawn at the list's size, else the neutral icon.
#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

enum TQuarvoImageListKind : quint8 {
    qil_Modules,           // 64 x 64 "MODULESENABLEDIMAGES01"
    qil_ModulesDisabled,   // 64 x 64 "MODULESDISABLEDIMAGES01"
    qil_Methods,           // 48 x 48 "METHODIMAGES01" .. "METHODIMAGES03"
    qil_MethodsMasked,     // the same, white transparent
    qil_MethodsSpare,      // 48 x 48, empty
    qil_Properties,        // 16 x 16 "PROPIMAGES01" .. "PROPIMAGES03"
    qil_PropertiesMasked,  // the same, white transparent
    qil_GlyphPairs,        // 36 x 18 "GLYPHIMAGES01" .. "GLYPHIMAGES03": enabled and disabled half
    qil_Toolbar,           // 18 x 18, the enabled halves of the glyph pairs
    qil_ToolbarDisabled,   // 18 x 18, the disabled halves
    qil_States,            // 16 x 16 check states 0 to 4 of the trees
    qil_StatesMasked,      // the same
    qil_Glyphs2,           // 16 x 16 small glyphs
    qil_Images32,          // "IMAGES32"
    qil_Images24,          // "IMAGES24"
    qil_Images64,          // "IMAGES64"
    qil_Count
};

class TQuarvoImageList {
public:
    TQuarvoImageList(QString Name, QSize Size, TQuarvoImageListKind Kind = qil_Count)
        : FName(std::move(Name)), FSize(Size), FKind(Kind)
    {
    }

    const QString& Name() const { return FName; }
    QSize Size() const { return FSize; }
    // The images cut from the strips; 0 while there are none.
    int Count() const { return int(FImages.size()); }
    // No strip: every index shows its theme icon.
    bool HasPlaceholders() const { return FPlaceholders; }
    // Image Index; the theme icon for an index the strips do not hold; null
    // for a negative index.
    QPixmap Pixmap(int Index) const;
    QIcon Icon(int Index) const;

    // Appends the images of a strip cut by the list's width; false (and
    // nothing appended) for a null strip.
    bool AddStrip(const QPixmap& Strip, bool WhiteTransparent);
    void Add(const QPixmap& Image) { FImages.push_back(Image); }
    // A picture of the program's own (a plug-in's) at an index behind every
    // index the theme table can name, so that it hides no theme icon.
    static constexpr int FirstOwnIndex = 10000;
    void SetOwn(int Index, const QPixmap& Image) { FOwn.insert(Index, Image); }
    int NextOwnIndex() const { return FirstOwnIndex + int(FOwn.size()); }
    void SetPlaceholders(bool Value) { FPlaceholders = Value; }

private:
    QString FName;
    QSize FSize;
    TQuarvoImageListKind FKind;
    std::vector<QPixmap> FImages;
    QHash<int, QPixmap> FOwn;
    mutable QHash<int, QPixmap> FThemePictures;
    bool FPlaceholders = false;
};

// Builds and frees the lists; the main window calls them once at its
// creation and destruction.
void CreateGlobalImageLists();
void FreeGlobalImageLists();
bool GlobalImageListsCreated();
// A list; before CreateGlobalImageLists an empty list of placeholders.
const TQuarvoImageList& QuarvoImages(TQuarvoImageListKind Kind);
// Appends a picture, scaled to the list's size, to a built list and to its
// masked twin (white transparent), so both keep the same indices; the index
// it got, -1 before CreateGlobalImageLists or for a null picture.
int AddQuarvoImage(TQuarvoImageListKind Kind, TQuarvoImageListKind MaskedKind, const QPixmap& Picture);
// A glyph pair as one icon: the enabled half as the normal, the disabled
// half as the disabled picture.
QIcon QuarvoGlyphPairIcon(int Index);

// The PNG resource of that name, null when missing or not decodable.
QPixmap LoadPngResourceBitmap(const QString& Name);
