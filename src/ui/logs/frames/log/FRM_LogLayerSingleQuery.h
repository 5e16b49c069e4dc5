// The single condition of a log's layer query: a field of the layer-query
// fields of the shown object's type and the codes or wildcards it must hold,
// with the code pickers of the field's dictionary.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>

class IQuarvoDictionary;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoLabel;
class TQuarvoSpeedButton;
class TYClass_LoadedQuarvoObject;
class TYClass_LogLayerSingleQuery;
class TYClass_ObjectTypeDefinitions;

class TYFRM_LogLayerSingleQuery : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogLayerSingleQuery)
public:
    explicit TYFRM_LogLayerSingleQuery(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void CBFieldsChange();
    void EDCodesChange();
    void EDCodesButtonClick();
    void Bt_DictWildClick();
    // The dictionary of the chosen field; null without a shown object, for a
    // field without one, or while no dictionary dialogs are installed.
    IQuarvoDictionary* ChosenFieldDictionary() const;

    TQuarvoLabel *LBFields, *LBCodes, *LBSign;
    TQuarvoCBDropDownList* CBFields;
    TQuarvoButtonEdit* EDCodes;
    TQuarvoSpeedButton* Bt_DictWild;

    // The object the log shows, taken when the frame is bound (null outside
    // an element or without an object), and its type's definitions; tests
    // give definitions of their own.
    TYClass_LoadedQuarvoObject* CurrentObject = nullptr;
    TYClass_ObjectTypeDefinitions* ObjectDefinitions = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_LogLayerSingleQuery* Query() const;
    void SetDictionaryEnabling();
};
