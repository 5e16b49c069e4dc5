// The fixed meanings of the mask buttons and radio items and the customer
// rules of the mask editor: button 1 generates the layer description, the
// buttons of a media page pick and show attached files, and the customer
// surveys' object types and tables wire buttons and radio items to the
// coordinate dialogs, the address method, the outside GIS and coded
// fields. Descriptors are compared without regard to case.
#pragma once

#include "ui/editors/QuarvoMaskEditorRules.h"

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;
class TYClass_MaskItem_Radio;

// What the rules ask of the desktop; the defaults are a file dialog and
// the desktop's opener.
struct TCustomerMaskHooks {
    // The file chosen for a media field (the folder to start in may be
    // empty); empty when none was chosen.
    std::function<QString(QWidget* Parent, const QString& Folder)> ChooseMediaFile;
    // Shows a local file in the user's viewer; false when none could.
    std::function<bool(const QUrl& Url)> OpenUrl;
};
const TCustomerMaskHooks& CustomerMaskHooks();
void SetCustomerMaskHooks(const TCustomerMaskHooks& AHooks);

// The media file a MEDIA field names: the value itself when it names an
// existing file, else the value below the MEDIAROOT folder ("\" read as
// "/"). Empty unless that is an existing regular file that is not
// executable.
QString CustomerMediaFile(const QString& ARoot, const QString& AValue);
// The value to store for a chosen file: the path below the MEDIAROOT
// folder when the file lies there (compared on canonical paths, with
// case), else the full path.
QString CustomerMediaValue(const QString& ARoot, const QString& AFile);

class TQuarvoCustomerMaskRules : public TQuarvoMaskEditorRules {
public:
    void ButtonClick(TQuarvoMaskEditor& Editor, QAbstractButton& Button, int Number) override;
    void RadioClick(TQuarvoMaskEditor& Editor, QAbstractButton& Radio) override;
    void ButtonStates(TQuarvoMaskEditor& Editor) override;
    void RadioStates(TQuarvoMaskEditor& Editor) override;
    bool SubLayerEnabled(const TQuarvoMaskEditor& Editor) const override;
    bool FELTAbf(const TQuarvoMaskEditor& Editor) const override;
    void PageChanged(TQuarvoMaskEditor& Editor) override;
    void CoordinateRule(TQuarvoMaskEditor& Editor, TYClass_MaskItem_Edit& Item, bool Typing) override;

    // The radio item of that ID on any page, or none.
    static TYClass_MaskItem_Radio* RadioItem(const TQuarvoMaskEditor& Editor, int RadioID);
    static bool RadioChecked(const TQuarvoMaskEditor& Editor, int RadioID);

private:
    // Each step of a button click; false stops the click.
    bool GenerateDescription(TQuarvoMaskEditor& Editor, int Number);
    void MediaButton(TQuarvoMaskEditor& Editor, int Number);
    void CustomerButtons(TQuarvoMaskEditor& Editor, int Number);
};
