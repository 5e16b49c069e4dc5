// Undo and redo of the graphic editor: after every command the whole
// document stream becomes a step; the window loads an earlier or later
// step into a new document.
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/document/TYClass_Graphic.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// Documents above this many bytes show progress while a step is stored.
constexpr qint64 kProgressSize = 1024000;
constexpr quint32 kUndoNotAvailableText = 20950;

bool OnUserInterfaceThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// The states the list keeps, the current one included (the setting + 1).
qint32 MaxStates()
{
    return GraphicEditorOptions().UndoStepCount;
}

qint64 MemoryLimit()
{
    return GraphicEditorOptions().UndoStepMemory;
}

// Restores the layout bit and the storing state on every path.
class TBackStepStoreScope {
public:
    explicit TBackStepStoreScope(TYClass_Graphic& Doc)
        : FDoc(Doc), FWasLayout(Doc.GraphicOption(TYClass_Graphic::kOptionLayout))
    {
        FDoc.SetIsLayout(false);
        FDoc.IncludeGraphicState(gsta_InBackStepStore);
    }
    ~TBackStepStoreScope()
    {
        FDoc.ExcludeGraphicState(gsta_InBackStepStore);
        FDoc.SetIsLayout(FWasLayout);
    }
    TBackStepStoreScope(const TBackStepStoreScope&) = delete;
    TBackStepStoreScope& operator=(const TBackStepStoreScope&) = delete;

private:
    TYClass_Graphic& FDoc;
    bool FWasLayout;
};

QByteArray CurrentState(TYClass_Graphic& Doc, bool Progress)
{
    TBackStepStoreScope scope(Doc);
    TQuarvoActionScope progress(Progress, 1547, 1, 0);
    if (Progress)
        if (IQuarvoActionWindow* window = QuarvoActionWindow()) window->SetActionTxtInc(GetResString(3252));
    TQuarvoStream stream;
    Doc.SaveQuarvoClassToStream(stream);
    return stream.Bytes();
}

}  // namespace

void TYClass_Graphic::InitialisizeBackSteps()
{
    BackSteps = std::make_unique<TYLO_BackSteps>();
}

void TYClass_Graphic::PrepareBackFunction()
{
    InitialisizeBackSteps();
    ResetBackStream();
}

void TYClass_Graphic::ResetBackStream()
{
    if (!BackSteps) return;
    BackSteps->TheSteps.clear();
    BackSteps->ActStep = 0;
    if (MaxStates() < 2) return;
    try {
        BackSteps->TheSteps.push_back({CurrentState(*this, false), QString()});
        BackSteps->ActStep = 1;
    } catch (...) {
        // Without its first state the list offers nothing to undo.
        BackSteps->TheSteps.clear();
    }
}

void TYClass_Graphic::StoreToBackStream(const QString& Prefix, quint32 TextID, bool NoProgress)
{
    // Every edit ends here: whatever it did to the flags past the element
    // calls (a value assigned into a position record), the selection list
    // reads them again at its next look.
    MarkSelectionListStale();
    if (!BackSteps || MaxStates() < 2) return;
    TYLO_BackSteps& steps = *BackSteps;
    auto notAvailable = [this] {
        CurrentElementName = GetResString(kUndoNotAvailableText) + QLatin1Char('\t');
        SendWindowMessage(1, 0);
    };
    // A single state beside a document too large for the memory: no room.
    if (steps.Memory(true) + TheSize > MemoryLimit() && steps.Count() <= 1) {
        notAvailable();
        return;
    }
    TYLO_BackStep step;
    try {
        step.TheStream =
            CurrentState(*this, !NoProgress && TheSize > kProgressSize && OnUserInterfaceThread());
        step.StepName = Prefix + GetResString(TextID);
    } catch (...) {
        // The list stays as it was; the document keeps working.
        notAvailable();
        return;
    }
    if (step.TheStream.size() > MemoryLimit()) {
        // Not even alone would the new state fit: the list keeps its states.
        notAvailable();
        return;
    }
    while (steps.ActStep < steps.Count())
        steps.TheSteps.pop_back();
    steps.Freeze(true, MaxStates(), MemoryLimit(), step.TheStream.size());
    steps.TheSteps.push_back(std::move(step));
    steps.ActStep = steps.Count();
    IsChangedGraph = false;
}

void TYClass_Graphic::FreezeBackStream()
{
    if (BackSteps) BackSteps->Freeze(false, MaxStates(), MemoryLimit());
}

bool TYClass_Graphic::AllowBack() const
{
    const qint32 act = GetActBackStep();
    return CanEdit() && (act > 1 || (act > 0 && BackStepInProps()));
}

bool TYClass_Graphic::AllowRecall() const
{
    return CanEdit() && GetActBackStep() < GetBackStepCount();
}

QString TYClass_Graphic::GetBackStepMenuName() const
{
    QString caption = GetResString(1667);
    const qsizetype tab = caption.indexOf(QLatin1Char('\t'));
    if (!BackSteps || tab < 0) return caption;
    QString name;
    if (BackStepInProps()) {
        if (const TYClass_GraphicElementar* e = G4_SelectedElement())
            name = e->GetObjName() + QLatin1Char(' ') + GetResString(1520);
    } else if (BackSteps->ActStep >= 1 && BackSteps->ActStep <= BackSteps->Count()) {
        name = BackSteps->TheSteps[size_t(BackSteps->ActStep - 1)].StepName;
    }
    if (name.isEmpty()) return caption;
    return caption.left(tab) + QStringLiteral(": ") + name + caption.mid(tab);
}

QuarvoPtr<TYClass_Graphic> TYClass_Graphic::CreateFromBackStep(qint32 Index) const
{
    if (!BackSteps || Index < 0 || Index >= BackSteps->Count()) return nullptr;
    const QByteArray& bytes = BackSteps->TheSteps[size_t(Index)].TheStream;
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    TQuarvoStream stream(bytes);
    doc->LoadQuarvoClassFromStream(stream);
    doc->SetIsLayout(GraphicOption(kOptionLayout));
    doc->SetClassFileName(GetClassFileName());
    doc->IsNewGraph = IsNewGraph;
    doc->TheSize = bytes.size();
    return doc;
}

QuarvoPtr<TYClass_Graphic> TYClass_Graphic::UndoIntoNewDocument()
{
    if (GetActBackStep() < 2) return nullptr;
    QuarvoPtr<TYClass_Graphic> doc = CreateFromBackStep(BackSteps->ActStep - 2);
    if (!doc) return nullptr;
    --BackSteps->ActStep;
    doc->BackSteps = std::move(BackSteps);
    doc->IsBadGraph = true;
    return doc;
}

QuarvoPtr<TYClass_Graphic> TYClass_Graphic::RedoIntoNewDocument()
{
    if (!BackSteps || BackSteps->ActStep >= BackSteps->Count()) return nullptr;
    QuarvoPtr<TYClass_Graphic> doc = CreateFromBackStep(BackSteps->ActStep);
    if (!doc) return nullptr;
    ++BackSteps->ActStep;
    doc->BackSteps = std::move(BackSteps);
    doc->IsBadGraph = true;
    return doc;
}
