// Colour palettes: ordered lists of named colours (a colour per sign of a
// sign library, the gradient of coloured segments), the global standard
// palette of sixteen named colours, the gradient computation, and the
// colour dialog that keeps the editor options' sixteen custom colours.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/basic/QuarvoGDI.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

class QWidget;

#define TYClass_NamedColor_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyString, String, EntryName, SetEntryName, "EntryName")                             \
    X(VALUE, 2, TY_PropertyWord32, Word32, Color, SetColor, "Color")

class TYClass_NamedColor : public TY_Quarvo {
    QUARVO_CLASS(TYClass_NamedColor, TY_Quarvo)
    QUARVO_ITEMS(TYClass_NamedColor)
    void InitProperties() override;
    // EntryName, or "Color" (1031) when it is empty.
    QString GetUserClassName() const override;
    // An empty name is stored as "untitled" (1042).
    void SetUserClassName(const QString& AName) override;
    qint32 GetImageIndex() const override { return 86; }
    qint32 GetHelpClassID(int ReferenzType) const override;
};

// The entries carry a JSON name: without one the JSON form would lose them.
#define TYClass_ColorPalette_ITEMS(X) X(COLLECTION, TYClass_NamedColor, "Colors")

class TYClass_ColorPalette : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ColorPalette, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ColorPalette)
    void InitProperties() override;
    // A created or loaded palette holds at least one entry: an empty one
    // gets "untitled" with colour 0; the sort IDs follow the order.
    void AfterCreateOrLoad() override;
    // "Colors" (1233).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 68; }
    // At least two entries in a coloured segment definition, else one.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_NamedColor* EntryAt(int Index) const { return CollectionItemClass<TYClass_NamedColor>(Index); }
    TYClass_NamedColor* AddColor(const QString& AName, TWinColor AColor);
    // 0 for an entry that is not there.
    TWinColor GetColor(int Index) const;
    // Empty for an entry that is not there.
    QString GetColorName(int Index) const;
    // Compared without regard to case; -1 when none.
    int GetColorIndexByName(const QString& AName) const;
    // The first entry of that colour; -1 when none.
    int GetColorIndexByColor(TWinColor AColor) const;
    // Replaces the entries by ACount colours of the gradient through
    // Colors, named "0x" + the six hexadecimal digits + "h". Fewer than two
    // colours raise "internal Error: 5253/310510" and change nothing.
    void AddGradientColors(const std::vector<TWinColor>& Colors, int ACount);
};

// The colour at x (0 to 1) of the gradient through Colors (at least two,
// else the error above): Colors[0] at 0 and below, the last at 1 and above.
TWinColor GradientColor(const std::vector<TWinColor>& Colors, double X);
// Each channel a + (b - a) * t rounded (halves to even), system colours resolved first.
TWinColor BlendColor(TWinColor A, TWinColor B, double T);

// ---- The global standard palette --------------------------------------------------------------

// Null before the first InitializeColorPalette and after FreeColorPalette.
TYClass_ColorPalette* QuarvoColorPalette();
// Creates the palette when there is none, empties it and adds the sixteen
// standard colours named in the current language.
void InitializeColorPalette();
void FreeColorPalette();

// ---- The colour dialog ------------------------------------------------------------------------

// The platform's colour dialog, installed by the user-interface framework:
// shows Color pre-selected with the sixteen custom colours; on OK both
// receive what the user chose and the answer is true.
using TQuarvoColorDialogRunner =
    std::function<bool(QWidget* Owner, TWinColor& Color, std::array<TWinColor, 16>& CustomColors)>;
void SetQuarvoColorDialog(TQuarvoColorDialogRunner Runner);
bool HasQuarvoColorDialog();

// Shows the colour dialog with the editor options' custom colours; on OK
// Color and the options' custom colours take the choice (true). Cancel, or
// no dialog installed: nothing changes (false).
bool ExecuteColorDialog(QWidget* Owner, TWinColor& Color);
