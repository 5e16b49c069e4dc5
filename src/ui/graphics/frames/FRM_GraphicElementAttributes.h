// The attribute record of a drawn line or polyline, edited in the mask
// dialog of the object editors, which the program's start-up installs here;
// without it the button stays disabled.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>

class QPushButton;
class TYClass_GraphicAttributes;
class TYClass_GraphicElementar;
class TYClass_Record;
class TYClass_TableStructure;

// The mask-edit dialog: caption, mask descriptor, table structure, editing
// allowed and the record; true after OK.
using TGrfAttributeMaskEdit =
    std::function<bool(const QString& Caption, const QString& MaskDescriptor,
                       TYClass_TableStructure* Structure, bool CanEdit, TYClass_Record* Record)>;
// Installs the dialog (an empty function uninstalls it).
void SetGrfAttributeMaskEdit(TGrfAttributeMaskEdit MaskEdit);
bool HasGrfAttributeMaskEdit();

class TYFRM_GraphicElementAttributes : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GraphicElementAttributes)
public:
    explicit TYFRM_GraphicElementAttributes(QWidget* Parent = nullptr);

    // The owning element and the document's attribute definition.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    // The record matched to the element's type, the type's dictionaries
    // loaded, the mask opened; code 293 after OK.
    void BTAttrClick();

    TYClass_GraphicElementar* Elementar = nullptr;      // not owned
    TYClass_GraphicAttributes* AttributeDef = nullptr;  // not owned
    bool CanAttribute = false;

    QPushButton* BTAttr = nullptr;

protected:
    void FillEdits() override;
};
