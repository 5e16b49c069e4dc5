#include "ui/framework/controls/QuarvoImages.h"

#include "ui/framework/controls/QuarvoThemeIcons.h"

#include <QBitmap>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <array>
#include <memory>

namespace {

struct TImageListDef {
    const char* Name;  // also the placeholders' label
    int Width;
    int Height;
};

// Row k belongs to kind k, since the table is indexed by the kind's number. A new kind needs its
// row at the same position; a row left out at the end would still compile and give a null name and
// a size of 0 x 0.
constexpr std::array<TImageListDef, qil_Count> ImageListDefs{{
    {"MOD", 64, 64},
    {"MODD", 64, 64},
    {"METH", 48, 48},
    {"METHM", 48, 48},
    {"METHS", 48, 48},
    {"PROP", 16, 16},
    {"PROPM", 16, 16},
    {"GLYPH", 36, 18},
    {"TB", 18, 18},
    {"TBD", 18, 18},
    {"STATE", 16, 16},
    {"STATEM", 16, 16},
    {"GLY2", 16, 16},
    {"I32", 32, 32},
    {"I24", 24, 24},
    {"I64", 64, 64},
}};

std::array<std::unique_ptr<TQuarvoImageList>, qil_Count>& ImageLists()
{
    static std::array<std::unique_ptr<TQuarvoImageList>, qil_Count> lists;
    return lists;
}

// The theme icon an index shows when no strip holds it, at the list's size:
// a glyph pair is the normal and the disabled picture side by side.
QPixmap ThemePicture(TQuarvoImageListKind Kind, const QIcon& Icon, QSize Size)
{
    // An icon may deliver less than the size asked for, so a smaller picture is scaled up and
    // centred: 32 x 16 for a 64 x 64 list becomes 64 x 32, drawn at (0, 16). The ratio 1.0 keeps
    // the result in list pixels on high-density screens. An icon without a picture gives a fully
    // transparent one, never a null pixmap.
    const auto draw = [&](QSize At, QIcon::Mode Mode) {
        QPixmap pm = Icon.pixmap(At, 1.0, Mode);
        if (pm.size() == At) return pm;
        QPixmap fitted(At);
        fitted.fill(Qt::transparent);
        QPainter p(&fitted);
        const QPixmap scaled =
            pm.isNull() ? pm : pm.scaled(At, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawPixmap((At.width() - scaled.width()) / 2, (At.height() - scaled.height()) / 2, scaled);
        return fitted;
    };
    if (Kind == qil_GlyphPairs) {
        // For the 36 x 18 list each half is 18 x 18 and the disabled one starts at x = 18, the
        // layout CreateGlobalImageLists also expects of the strips.
        const QSize half(Size.width() / 2, Size.height());
        QPixmap pair(Size);
        pair.fill(Qt::transparent);
        QPainter p(&pair);
        p.drawPixmap(0, 0, draw(half, QIcon::Normal));
        p.drawPixmap(half.width(), 0, draw(half, QIcon::Disabled));
        return pair;
    }
    return draw(Size,
                Kind == qil_ToolbarDisabled || Kind == qil_ModulesDisabled ? QIcon::Disabled : QIcon::Normal);
}

// The check states drawn, so that trees work without any artwork: 0 none,
// 1 checked, 2 unchecked, 3 checked and disabled, 4 unchecked and disabled.
QPixmap MakeStateImage(int State)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    // State 0 is a transparent picture and not a null one, so it still fills index 0 and the other
    // states keep index equal to state.
    if (State <= 0) return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    const bool disabled = State >= 3;
    const bool checked = State == 1 || State == 3;
    p.setPen(disabled ? QColor(170, 170, 170) : QColor(60, 60, 60));
    p.setBrush(disabled ? QColor(235, 235, 235) : Qt::white);
    // The half-pixel offset centres the one-pixel pen on pixels 2 and 13, which keeps the frame
    // sharp under antialiasing.
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    if (checked) {
        QPen pen(disabled ? QColor(150, 150, 150) : QColor(20, 90, 170), 2);
        p.setPen(pen);
        p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 11), QPointF(11.5, 5)}));
    }
    return pm;
}

void LoadStrips(TQuarvoImageList& List, const QStringList& Names, bool WhiteTransparent)
{
    bool any = false;
    // AddStrip stands left of the "or" so that it runs for every name; the other way round,
    // loading would stop after the first strip found. A missing strip leaves no gap: the images of
    // the next one move up.
    for (const QString& name : Names)
        any = List.AddStrip(LoadPngResourceBitmap(name), WhiteTransparent) || any;
    List.SetPlaceholders(!any);
}

}  // namespace

// Strip images win over the other sources. A theme picture is drawn once per index and kept as
// long as the list, which is why the cache is mutable in this const method.
QPixmap TQuarvoImageList::Pixmap(int Index) const
{
    if (Index < 0) return QPixmap();
    if (Index < Count()) return FImages[size_t(Index)];
    if (const auto own = FOwn.constFind(Index); own != FOwn.cend()) return *own;
    if (const auto cached = FThemePictures.constFind(Index); cached != FThemePictures.cend()) return *cached;
    const QPixmap picture = ThemePicture(FKind, QuarvoIndexIcon(QuarvoIconSpaceOf(FKind), Index), FSize);
    FThemePictures.insert(Index, picture);
    return picture;
}

// The disabled lists and the glyph pairs go through Pixmap, because the plain theme icon would
// show neither the disabled form nor the two halves.
QIcon TQuarvoImageList::Icon(int Index) const
{
    if (Index < 0) return QIcon();
    if (Index < Count()) return QIcon(FImages[size_t(Index)]);
    if (FOwn.contains(Index)) return QIcon(FOwn.value(Index));
    // The theme's scalable icon, so that every size and state is drawn from it.
    if (FKind == qil_ToolbarDisabled || FKind == qil_ModulesDisabled || FKind == qil_GlyphPairs)
        return QIcon(Pixmap(Index));
    return QuarvoIndexIcon(QuarvoIconSpaceOf(FKind), Index);
}

// Columns that do not fill a whole image are dropped: a strip 100 wide in an 18-wide list gives 5
// images and leaves 10 pixels. The width check also keeps the loop from running with a step of 0.
// A strip narrower than one image returns true though it adds nothing.
bool TQuarvoImageList::AddStrip(const QPixmap& Strip, bool WhiteTransparent)
{
    if (Strip.isNull() || FSize.width() <= 0) return false;
    for (int x = 0; x + FSize.width() <= Strip.width(); x += FSize.width()) {
        QPixmap image = Strip.copy(x, 0, FSize.width(), qMin(FSize.height(), Strip.height()));
        if (WhiteTransparent) image.setMask(image.createMaskFromColor(Qt::white));
        FImages.push_back(image);
    }
    return true;
}

// "IMAGES32" is read from ":/quarvo/images/IMAGES32.png". A null result is a normal case that
// LoadStrips turns into placeholders.
QPixmap LoadPngResourceBitmap(const QString& Name)
{
    const QString path = QStringLiteral(":/quarvo/images/") + Name + QStringLiteral(".png");
    if (!QFile::exists(path)) return QPixmap();
    QImage image;
    if (!image.load(path, "PNG")) return QPixmap();
    return QPixmap::fromImage(image);
}

void CreateGlobalImageLists()
{
    SetQuarvoIconTheme();
    auto& lists = ImageLists();
    // All lists must exist before the first strip is loaded, as the glyph loop below writes into
    // two other lists. Replacing a list here invalidates references to the former one.
    for (int k = 0; k < qil_Count; ++k) {
        const TImageListDef& d = ImageListDefs[size_t(k)];
        lists[size_t(k)] = std::make_unique<TQuarvoImageList>(
            QString::fromLatin1(d.Name), QSize(d.Width, d.Height), TQuarvoImageListKind(k));
    }
    const auto numbered = [](const char* Prefix) {
        QStringList names;
        for (int i = 1; i <= 3; ++i)
            names << QString::fromLatin1(Prefix) + QString::number(i);
        return names;
    };
    LoadStrips(*lists[qil_Modules], {QStringLiteral("MODULESENABLEDIMAGES01")}, false);
    LoadStrips(*lists[qil_ModulesDisabled], {QStringLiteral("MODULESDISABLEDIMAGES01")}, false);
    LoadStrips(*lists[qil_Methods], numbered("METHODIMAGES0"), false);
    LoadStrips(*lists[qil_MethodsMasked], numbered("METHODIMAGES0"), true);
    lists[qil_MethodsSpare]->SetPlaceholders(true);
    LoadStrips(*lists[qil_Properties], numbered("PROPIMAGES0"), false);
    LoadStrips(*lists[qil_PropertiesMasked], numbered("PROPIMAGES0"), true);
    LoadStrips(*lists[qil_GlyphPairs], numbered("GLYPHIMAGES0"), false);
    // Glyph k is tool-bar image k (its enabled half) and disabled tool-bar
    // image k (its disabled half).
    TQuarvoImageList& glyphs = *lists[qil_GlyphPairs];
    // With no glyph strip the loop does not run, and both tool-bar lists take over the placeholder
    // flag below. White is masked only in the halves; the pairs keep it.
    for (int i = 0; i < glyphs.Count(); ++i) {
        QPixmap pair = glyphs.Pixmap(i);
        for (int half = 0; half < 2; ++half) {
            QPixmap image = pair.copy(half * 18, 0, 18, 18);
            image.setMask(image.createMaskFromColor(Qt::white));
            lists[half == 0 ? qil_Toolbar : qil_ToolbarDisabled]->Add(image);
        }
    }
    lists[qil_Toolbar]->SetPlaceholders(glyphs.HasPlaceholders());
    lists[qil_ToolbarDisabled]->SetPlaceholders(glyphs.HasPlaceholders());
    for (int s = 0; s <= 4; ++s) {
        lists[qil_States]->Add(MakeStateImage(s));
        lists[qil_StatesMasked]->Add(MakeStateImage(s));
    }
    LoadStrips(*lists[qil_Glyphs2], {QStringLiteral("GLYPHIMAGES2")}, false);
    LoadStrips(*lists[qil_Images32], {QStringLiteral("IMAGES32")}, false);
    LoadStrips(*lists[qil_Images24], {QStringLiteral("IMAGES24")}, false);
    LoadStrips(*lists[qil_Images64], {QStringLiteral("IMAGES64")}, false);
}

void FreeGlobalImageLists()
{
    for (auto& list : ImageLists())
        list.reset();
}

bool GlobalImageListsCreated()
{
    // One list can speak for the whole array because the lists are created and reset together.
    return ImageLists()[0] != nullptr;
}

const TQuarvoImageList& QuarvoImages(TQuarvoImageListKind Kind)
{
    const auto& list = ImageLists()[Kind < qil_Count ? Kind : 0];
    if (list) return *list;
    static std::array<std::unique_ptr<TQuarvoImageList>, qil_Count> empty;
    auto& e = empty[Kind < qil_Count ? Kind : 0];
    if (!e) {
        const TImageListDef& d = ImageListDefs[Kind < qil_Count ? Kind : 0];
        e = std::make_unique<TQuarvoImageList>(QString::fromLatin1(d.Name), QSize(d.Width, d.Height),
                                               TQuarvoImageListKind(Kind < qil_Count ? Kind : 0));
        e->SetPlaceholders(true);
    }
    return *e;
}

int AddQuarvoImage(TQuarvoImageListKind Kind, TQuarvoImageListKind MaskedKind, const QPixmap& Picture)
{
    if (Picture.isNull() || Kind >= qil_Count || MaskedKind >= qil_Count) return -1;
    TQuarvoImageList* list = ImageLists()[Kind].get();
    TQuarvoImageList* masked = ImageLists()[MaskedKind].get();
    if (!list || !masked) return -1;
    const QPixmap scaled = Picture.scaled(list->Size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap clear = scaled;
    // The mask is taken after scaling, so edge pixels that smoothing blended away from pure white
    // stay visible.
    clear.setMask(scaled.createMaskFromColor(Qt::white, Qt::MaskInColor));
    // Appending to a list without strips would take index 0 and hide the theme icon there. The
    // larger of the two next indices is free in both lists: with 2 own pictures in one and none in
    // the other, it is 10002.
    if (list->HasPlaceholders() || list->Count() == 0) {
        const int index = qMax(list->NextOwnIndex(), masked->NextOwnIndex());
        list->SetOwn(index, scaled);
        masked->SetOwn(index, clear);
        return index;
    }
    // The index holds for both lists only while they are equally long, as the method and property
    // pairs are, being cut from the same strips.
    const int index = list->Count();
    list->Add(scaled);
    masked->Add(clear);
    return index;
}

QIcon QuarvoGlyphPairIcon(int Index)
{
    if (Index < 0) return QIcon();
    // Without strips the theme's icon itself: drawn when shown, its disabled
    // form by the style.
    if (QuarvoImages(qil_GlyphPairs).Count() <= Index) return QuarvoImages(qil_Toolbar).Icon(Index);
    QIcon icon;
    icon.addPixmap(QuarvoImages(qil_Toolbar).Pixmap(Index), QIcon::Normal);
    icon.addPixmap(QuarvoImages(qil_ToolbarDisabled).Pixmap(Index), QIcon::Disabled);
    return icon;
}
