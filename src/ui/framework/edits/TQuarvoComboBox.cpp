/*
 * Combo boxes that pass text changes, resizes and moves on to a notify object once one has been
 * asked for, and a drop-down list that finds its items by their text. The list keeps pairs of
 * value and text beside the shown items: a value is turned into its text and looked up, and the
 * shown text is turned back into a value the same way. SetupEnumerationItems fills both sides, so
 * it has to run before the other enumeration calls can find anything.
 */
#include "ui/framework/edits/TQuarvoComboBox.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"

#include <QLineEdit>

// ---- TQuarvoComboBox -----------------------------------------------------------

TQuarvoComboBox::TQuarvoComboBox(QWidget* Parent) : QComboBox(Parent)
{
    setEditable(true);
    // FNotify is tested at each signal, not when connecting, so a notify object created later
    // still gets the changes.
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (FNotify) FNotify->DoChange(Text);
    });
}

TQuarvoEditNotify* TQuarvoComboBox::Notify()
{
    if (!FNotify) FNotify = new TQuarvoEditNotify(this);
    return FNotify;
}

void TQuarvoComboBox::SetQuarvoHelpText(const QString& Text)
{
    addItem(Text);
    setCurrentIndex(0);
}

void TQuarvoComboBox::resizeEvent(QResizeEvent* Event)
{
    QComboBox::resizeEvent(Event);
    if (FNotify) FNotify->DoResize();
}

void TQuarvoComboBox::moveEvent(QMoveEvent* Event)
{
    QComboBox::moveEvent(Event);
    if (FNotify) FNotify->DoResize();
}

TQuarvoCBDropDown::TQuarvoCBDropDown(QWidget* Parent) : TQuarvoComboBox(Parent) {}

void TQuarvoCBDropDown::SetQuarvoHelpText(const QString& Text)
{
    setEditable(false);
    TQuarvoComboBox::SetQuarvoHelpText(Text);
}

// ---- TQuarvoCBDropDownList -----------------------------------------------------

TQuarvoCBDropDownList::TQuarvoCBDropDownList(QWidget* Parent) : TQuarvoComboBox(Parent)
{
    setEditable(false);
}

bool TQuarvoCBDropDownList::SetTextExt(const QString& Text, bool SelectFirstWhenNotFound)
{
    const int index = findText(Text, Qt::MatchExactly);
    if (index >= 0) {
        setCurrentIndex(index);
        return true;
    }
    if (SelectFirstWhenNotFound && count() > 0) {
        setCurrentIndex(0);
        return true;
    }
    return false;
}

QString TQuarvoCBDropDownList::SelectedDescriptor() const
{
    return ExtractEnclosed(currentText(), QLatin1Char('['), QLatin1Char(']'));
}

void TQuarvoCBDropDownList::SetSelectedDescriptor(const QString& Value)
{
    for (int i = 0; i < count(); ++i) {
        if (ExtractEnclosed(itemText(i), QLatin1Char('['), QLatin1Char(']')) == Value) {
            setCurrentIndex(i);
            return;
        }
    }
    if (count() > 0) setCurrentIndex(0);
}

qint32 TQuarvoCBDropDownList::SelectedNumericDescriptor() const
{
    bool ok = false;
    // An item "Name [12]" gives 12. "[abc]" gives 0, just as "[0]" does, so a caller cannot tell
    // the two apart.
    const qint32 value = SelectedDescriptor().trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString TQuarvoCBDropDownList::EnumerationItemText(const TEnumerationPropertyItem& Item)
{
    // Only the first text gets a capital; the second follows the separator as the resource has it.
    QString text = UpperFirstChar(GetResString(Item.ResourceID));
    if (Item.SecondResourceID > 0) text += Item.Separator + GetResString(quint32(Item.SecondResourceID));
    return text;
}

void TQuarvoCBDropDownList::SetupEnumerationItems(const std::vector<TEnumerationPropertyItem>& Items,
                                                  qint32 SelectValue)
{
    FEnumerationItems.clear();
    clear();
    for (const TEnumerationPropertyItem& item : Items) {
        FEnumerationItems.push_back({item.Value, EnumerationItemText(item)});
        addItem(FEnumerationItems.back().Text);
    }
    // -1 means no selection is asked for, so the value -1 cannot be preselected here.
    if (SelectValue != -1) SelectEnumerationItem(SelectValue);
}

void TQuarvoCBDropDownList::SelectEnumerationItem(qint32 Value)
{
    for (const TEntry& entry : FEnumerationItems) {
        if (entry.Value != Value) continue;
        const int index = findText(entry.Text, Qt::MatchExactly);
        // The entry may outlive its item, see RemoveEnumerationItem; a later entry with the same
        // value still gets its chance.
        if (index < 0) continue;
        setCurrentIndex(index);
        return;
    }
    setCurrentIndex(-1);
}

qint32 TQuarvoCBDropDownList::SelectedEnumerationItem() const
{
    const QString shown = currentText();
    // Goes by text, not by index, because removed items make list positions and entry positions
    // differ. Of two entries with equal text the first one counts.
    for (const TEntry& entry : FEnumerationItems)
        if (entry.Text == shown) return entry.Value;
    return 0;
}

void TQuarvoCBDropDownList::RemoveEnumerationItem(qint32 Value)
{
    for (const TEntry& entry : FEnumerationItems) {
        if (entry.Value != Value) continue;
        const int index = findText(entry.Text, Qt::MatchExactly);
        // Only the shown item goes; the entry stays in FEnumerationItems.
        if (index >= 0) removeItem(index);
        return;
    }
}

// ---- TQuarvoPxComboBox ---------------------------------------------------------

TQuarvoPxComboBox::TQuarvoPxComboBox(QWidget* Parent) : QComboBox(Parent)
{
    setEditable(true);
    // Without this, Enter in the line edit would add the typed text to the list as a new item.
    setInsertPolicy(QComboBox::NoInsert);
}
