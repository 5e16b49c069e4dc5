// The legend labels of a series: macros whose evaluated texts the legend
// shows, as stored.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/logs/Quarvo_LogParams.h"

class TYClass_LocalizeStrings;

// Ident 3 is made only when a stream holds it, so that localised texts a
// file carries are kept.
#define TYClass_LegendMacro_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyString, String, Macro, SetMacro, "Macro")                                         \
    X(VALUE, 2, TY_PropertyByte, Byte, Translation, SetTranslation, "Translation")                           \
    X(CHILD_IF_STORED, 3, TYClass_LocalizeStrings, Macro_LocalizeStrings, "Macro_LocalizeStrings")

class TYClass_LegendMacro : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LegendMacro, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LegendMacro)
public:
    void InitProperties() override;
    void InitHelp() override;
    // The sort ID, ": " and the macro shortened to 15 characters.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 50; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The enclosing graphic element offers its fields and macros.
    TY_Quarvo* GetFrameInfoHandler() override { return LogFrameInfoHandler(*this); }

    // Run-time: the evaluated text.
    QString LegendText;
};

#define TYClass_LegendMacros_ITEMS(X) X(COLLECTION, TYClass_LegendMacro, "Macros")

class TYClass_LegendMacros : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LegendMacros, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LegendMacros)
public:
    void InitProperties() override;
    // "Legend labeling" (3599).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 50; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    // "?" for an index outside the list.
    QString GetLegendText(int Index) const;
    QString GetMasterLegendText() const { return GetLegendText(0); }
    QString GetMasterLegendMacro() const;
    void ResetLegendTexts();
    TYClass_LegendMacro* MacroAt(int Index) const { return CollectionItemClass<TYClass_LegendMacro>(Index); }
};
