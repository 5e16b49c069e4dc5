#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_Property.h"
#include "core/TY_ValidInfo.h"

#include <QCoreApplication>

QString TYTestFrame_Item::InvalidName;

void TYTestFrame_Item::InitProperties()
{
    inherited::InitProperties();
    InitProperty<TY_PropertyString>(1);
}

bool TYTestFrame_Item::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (InvalidName.isEmpty() || GetUserClassName() != InvalidName) return true;
    ValidInfo.ErrorMessage = QStringLiteral("invalid name");
    return false;
}
QUARVO_CLASS_IMPL(TYTestFrame_Item)
QUARVO_CLASS_IMPL(TYTestFrame_OtherItem)

TestCollectionConfig& TestCollection()
{
    static TestCollectionConfig config;
    return config;
}

void TYTestFrame_Items::InitProperties()
{
    inherited::InitProperties();
    LoadClassCollection(TYTestFrame_Item::QClass);
}

void TYTestFrame_Items::GetCollectionClassInfo(TCollectionOptions& Options)
{
    Options = TestCollection().Options;
}

bool TYTestFrame_Items::BeforeUserAddCollectionItem()
{
    TestCollection().Calls << QStringLiteral("BeforeUserAdd");
    return TestCollection().AllowAdd;
}

bool TYTestFrame_Items::CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText)
{
    TestCollection().Calls << QStringLiteral("CanDelete %1").arg(Item->GetUserClassName());
    if (!TestCollection().RefuseDeleteOf.contains(Item->GetUserClassName())) return true;
    MessageText = QStringLiteral("%1 is in use").arg(Item->GetUserClassName());
    return false;
}

QString TYTestFrame_Items::ListViewUI_SelectNewClass(QList<const TY_ClassInfo*>& NewClasses)
{
    NewClasses = TestCollection().NewClasses;
    return QStringLiteral("Choose");
}

bool TYTestFrame_Items::ImportQuarvoClass()
{
    TestCollection().Calls << QStringLiteral("Import");
    return TestCollection().ImportResult;
}
QUARVO_CLASS_IMPL(TYTestFrame_Items)

void TYTestFrame_Root::InitProperties()
{
    inherited::InitProperties();
    InitProperty<TY_PropertyString>(1);
    InitQuarvoClass(TYTestFrame_Items::QClass, 2);
}
QUARVO_CLASS_IMPL(TYTestFrame_Root)

void RegisterFrameTestClasses()
{
    RegisterQuarvoClass<TYTestFrame_Item>(4001);
    RegisterQuarvoClass<TYTestFrame_OtherItem>(4002);
    RegisterQuarvoClass<TYTestFrame_Items>(4003);
    RegisterQuarvoClass<TYTestFrame_Root>(4004);
}

std::vector<RecordedFrameEvent> RecordingFrameTarget::Flush()
{
    QCoreApplication::sendPostedEvents(this);
    std::vector<RecordedFrameEvent> events;
    events.swap(Events);
    return events;
}

void RecordingFrameTarget::customEvent(QEvent* Event)
{
    if (Event->type() != TQuarvoFrameEvent::EventType()) return;
    auto* e = static_cast<TQuarvoFrameEvent*>(Event);
    Events.push_back({e->Kind(), e->Code(), e->Sender()});
}
