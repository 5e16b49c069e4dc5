/*
 * Gives the grain frames their lists of configured names, number parsing and the reset of an
 * analysis part. TGrainNameList keeps the configured names at the front of its combo box and their
 * number in FConfigured; an item beyond that number is the appended stored name.
 */
#include "ui/charts/frames/grain/GrainFrameKit.h"

#include "core/TY_Quarvo.h"
#include "ui/framework/inputdialogs/TDlgInputValues.h"

#include <QComboBox>
#include <QLocale>

QStringList GrainConfiguredNames(const TY_Quarvo* Collection, quint8 Ident)
{
    QStringList names;
    if (!Collection) return names;
    for (int i = 0; i < Collection->Count(); ++i)
        if (TY_Quarvo* item = Collection->CollectionItemClass(i)) names << item->GetPVString(Ident);
    return names;
}

TY_Quarvo* GrainConfiguredItem(const TY_Quarvo* Collection, quint8 Ident, const QString& Name)
{
    if (!Collection) return nullptr;
    for (int i = 0; i < Collection->Count(); ++i)
        if (TY_Quarvo* item = Collection->CollectionItemClass(i); item && item->GetPVString(Ident) == Name)
            return item;
    return nullptr;
}

void TGrainNameList::Fill(const QStringList& Configured, const QString& Stored)
{
    FCombo->clear();
    FCombo->addItems(Configured);
    FConfigured = int(Configured.size());
    Select(Stored);
}

void TGrainNameList::Select(const QString& Stored)
{
    // Dropped first, so that repeated calls never pile up names: with three configured names an
    // unknown "X" gets index 3, and a later unknown "Y" takes its place there.
    RemoveAppended();
    int index = -1;
    for (int i = 0; i < FConfigured && index < 0; ++i)
        if (FCombo->itemText(i) == Stored) index = i;
    if (index < 0 && !Stored.isEmpty()) {
        FCombo->addItem(Stored);
        index = FCombo->count() - 1;
    }
    FCombo->setCurrentIndex(index);
}

bool TGrainNameList::HasAppended() const
{
    return FCombo->count() > FConfigured;
}

void TGrainNameList::RemoveAppended()
{
    while (FCombo->count() > FConfigured)
        FCombo->removeItem(FCombo->count() - 1);
}

bool GrainReadNumber(const QString& Text, double& Value)
{
    QString t = Text.trimmed();
    // "0,5" becomes "0.5" and is read; "1.234,5" becomes "1.234.5" and is refused, leaving Value
    // untouched.
    t.replace(u',', u'.');
    if (t.isEmpty()) return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok) return false;
    Value = v;
    return true;
}

void GrainDisconnectControls(QObject* Frame)
{
    // The search covers nested children too. Only connections that end at Frame are cut.
    for (QObject* child : Frame->findChildren<QObject*>())
        QObject::disconnect(child, nullptr, Frame, nullptr);
}

void ResetGrainPart(TY_Quarvo* Part)
{
    if (!Part) return;
    // Built with the same class and parent as the part, then copied into it, so pointers to Part
    // stay valid.
    QuarvoPtr<TY_Quarvo> fresh = TY_Quarvo::CreateRuntime(Part->ClassType(), Part->ParentQuarvo);
    Part->AssignClass(fresh.get());
}

TGrainInputNumber GrainNumberDialog()
{
    return [](double& Value, const QString& Caption, QWidget* At) {
        return InputNumberDlgAtControl(Value, Caption, At);
    };
}
