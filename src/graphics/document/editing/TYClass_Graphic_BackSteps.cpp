// Undo and redo of the graphic editor: after every command the whole
// document stream becomes a step; the window loads an earlier or later
// step into a new document.
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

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

void TQuarvoGraphicEditing::InitialisizeBackSteps()
{
    FGraphic.BackSteps = std::make_unique<TYLO_BackSteps>();
}

void TQuarvoGraphicEditing::PrepareBackFunction()
{
    InitialisizeBackSteps();
    ResetBackStream();
}

void TQuarvoGraphicEditing::ResetBackStream()
{
    if (!FGraphic.BackSteps) return;
    FGraphic.BackSteps->TheSteps.clear();
    FGraphic.BackSteps->ActStep = 0;
    if (MaxStates() < 2) return;
    try {
        FGraphic.BackSteps->TheSteps.push_back({CurrentState(FGraphic, false), QString()});
        FGraphic.BackSteps->ActStep = 1;
    } catch (...) {
        // Without its first state the list offers nothing to undo.
        FGraphic.BackSteps->TheSteps.clear();
    }
}

void TQuarvoGraphicEditing::StoreToBackStream(const QString& Prefix, quint32 TextID, bool NoProgress)
{
    // Every edit ends here: whatever it did to the flags past the element
    // calls (a value assigned into a position record), the selection list
    // reads them again at its next look.
    FGraphic.MarkSelectionListStale();
    if (!FGraphic.BackSteps || MaxStates() < 2) return;
    TYLO_BackSteps& steps = *FGraphic.BackSteps;
    auto notAvailable = [this] {
        FGraphic.CurrentElementName = GetResString(kUndoNotAvailableText) + QLatin1Char('\t');
        FGraphic.SendWindowMessage(1, 0);
    };
    // A single state beside a document too large for the memory: no room.
    if (steps.Memory(true) + FGraphic.TheSize > MemoryLimit() && steps.Count() <= 1) {
        notAvailable();
        return;
    }
    TYLO_BackStep step;
    try {
        step.TheStream = CurrentState(FGraphic, !NoProgress && FGraphic.TheSize > kProgressSize &&
                                                    OnUserInterfaceThread());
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
    FGraphic.IsChangedGraph = false;
}

void TQuarvoGraphicEditing::FreezeBackStream()
{
    if (FGraphic.BackSteps) FGraphic.BackSteps->Freeze(false, MaxStates(), MemoryLimit());
}

bool TQuarvoGraphicEditing::AllowBack() const
{
    const qint32 act = FGraphic.GetActBackStep();
    return FGraphic.CanEdit() && (act > 1 || (act > 0 && FGraphic.BackStepInProps()));
}

bool TQuarvoGraphicEditing::AllowRecall() const
{
    return FGraphic.CanEdit() && FGraphic.GetActBackStep() < FGraphic.GetBackStepCount();
}

QString TQuarvoGraphicEditing::GetBackStepMenuName() const
{
    QString caption = GetResString(1667);
    const qsizetype tab = caption.indexOf(QLatin1Char('\t'));
    if (!FGraphic.BackSteps || tab < 0) return caption;
    QString name;
    if (FGraphic.BackStepInProps()) {
        if (const TYClass_GraphicElementar* e = G4_SelectedElement())
            name = e->GetObjName() + QLatin1Char(' ') + GetResString(1520);
    } else if (FGraphic.BackSteps->ActStep >= 1 &&
               FGraphic.BackSteps->ActStep <= FGraphic.BackSteps->Count()) {
        name = FGraphic.BackSteps->TheSteps[size_t(FGraphic.BackSteps->ActStep - 1)].StepName;
    }
    if (name.isEmpty()) return caption;
    return caption.left(tab) + QStringLiteral(": ") + name + caption.mid(tab);
}

QuarvoPtr<TYClass_Graphic> TQuarvoGraphicEditing::CreateFromBackStep(qint32 Index) const
{
    if (!FGraphic.BackSteps || Index < 0 || Index >= FGraphic.BackSteps->Count()) return nullptr;
    const QByteArray& bytes = FGraphic.BackSteps->TheSteps[size_t(Index)].TheStream;
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    TQuarvoStream stream(bytes);
    doc->LoadQuarvoClassFromStream(stream);
    doc->SetIsLayout(FGraphic.GraphicOption(TYClass_Graphic::kOptionLayout));
    doc->SetClassFileName(FGraphic.GetClassFileName());
    doc->IsNewGraph = FGraphic.IsNewGraph;
    doc->TheSize = bytes.size();
    return doc;
}

QuarvoPtr<TYClass_Graphic> TQuarvoGraphicEditing::UndoIntoNewDocument()
{
    if (FGraphic.GetActBackStep() < 2) return nullptr;
    QuarvoPtr<TYClass_Graphic> doc = CreateFromBackStep(FGraphic.BackSteps->ActStep - 2);
    if (!doc) return nullptr;
    --FGraphic.BackSteps->ActStep;
    doc->BackSteps = std::move(FGraphic.BackSteps);
    doc->IsBadGraph = true;
    return doc;
}

QuarvoPtr<TYClass_Graphic> TQuarvoGraphicEditing::RedoIntoNewDocument()
{
    if (!FGraphic.BackSteps || FGraphic.BackSteps->ActStep >= FGraphic.BackSteps->Count()) return nullptr;
    QuarvoPtr<TYClass_Graphic> doc = CreateFromBackStep(FGraphic.BackSteps->ActStep);
    if (!doc) return nullptr;
    ++FGraphic.BackSteps->ActStep;
    doc->BackSteps = std::move(FGraphic.BackSteps);
    doc->IsBadGraph = true;
    return doc;
}
