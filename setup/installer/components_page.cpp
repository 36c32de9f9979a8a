// The components page: the tree of components with their boxes, the
// destination of the selected one, and the space the selection needs.
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "setup/installer/device_checks.h"
#include "setup/installer/setup_pictures.h"
#include "setup/installer/setup_strings.h"
#include "setup/installer/wizard_pages.h"

namespace setup {

namespace {

constexpr int kDestinationLimit = 50;

// Where each component's item goes: under the root (-1: it is the root), or
// under the item of another component; and its image of bitmap 102.
struct TreeRow {
  // Must be lower than the row's own number, because Build creates the items in ascending order
  // and needs the parent's item by then.
  int parent;
  ComponentImage image;
};
constexpr TreeRow kTreeRows[kComponentCount] = {
    {-1, kImageProduct},   {0, kImageModule},     {0, kImageModule},
    {1, kImageDictionary}, {2, kImageDictionary}, {0, kImageHelp},
};

}  // namespace

CComponentsPage::CComponentsPage(CWizardContext* context) : CBasePage(context) {
  setTitle(SetupString(kIdsTitle));
  setSubTitle("Select the components to have on the mobile device:");
  tree_ = new QTreeWidget(this);
  tree_->setHeaderHidden(true);
  destination_ = new QLineEdit(this);
  processor_ = new QLabel(this);
  version_ = new QLabel(this);
  requiredMain_ = new QLabel(this);
  requiredCard_ = new QLabel(this);
  available_ = new QLabel(this);
  auto* facts = new QFormLayout;
  facts->addRow("Processor:", processor_);
  facts->addRow("Windows CE version:", version_);
  facts->addRow("Required in main memory:", requiredMain_);
  facts->addRow("Required on the storage card:", requiredCard_);
  facts->addRow("Available main memory:", available_);
  auto* columns = new QHBoxLayout;
  columns->addWidget(tree_, 1);
  columns->addLayout(facts, 1);
  auto* target = new QFormLayout;
  target->addRow("Install to:", destination_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(target);
  // itemChanged also fires when code alters an item, which is why OnItemChanged tests filling_.
  // textEdited fires only for the user's typing, so OnSelectionChanged can fill the field without
  // the text being written back as an edit.
  connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { OnItemChanged(item); });
  connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
  connect(destination_, &QLineEdit::textEdited, this, [this](const QString& text) { OnDestinationEdited(text); });
}

// Builds the tree on the first visit only, so going back and returning keeps the user's ticks and
// destinations.
void CComponentsPage::OnSetActive() {
  if (!built_) Build();
  built_ = true;
}

// Works in a fixed order: create the items, compute the sizes, decide what is selected, then copy
// that to the boxes. The component data must already hold the installed flags, the availability
// and the destinations.
void CComponentsPage::Build() {
  CComponentData& data = context_->data;
  // Keeps OnItemChanged quiet while items get their text, icons and boxes. Otherwise the first
  // setText would overwrite `selected` from a box that has no state yet.
  filling_ = true;
  destination_->setMaxLength(kDestinationLimit);
  destination_->setText(QString::fromStdString(data.component[kKernel].destination));
  destination_->setReadOnly(data.installed[kKernel]);
  processor_->setText(QString::fromStdString(data.processor));
  version_->setText(QString::fromStdString(data.version));
  available_->setText(QString::fromStdString(FormatKilobytes(" %d K", data.freeMemory)));
  const QList<QIcon> images = ComponentImageList();
  tree_->setIconSize(QSize(kComponentImageWidth, kComponentImageWidth));
  for (int c = 0; c < kComponentCount; ++c) {
    // Without ExtraDicts, components 3 and 4 get no item, so the later loops test items_[c] before
    // using it.
    if (!data.TakenIntoAccount(c)) continue;
    const TreeRow& row = kTreeRows[c];
    items_[c] = row.parent < 0 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(items_[row.parent]);
    std::string name = ComponentName(c, data.ini);
    // What the install set lacks cannot be ticked; the item says why.
    const bool offered = data.installed[c] || data.Available(c);
    if (!offered) name += " (not available, " + data.unavailable[c] + ")";
    items_[c]->setText(0, QString::fromStdString(name));
    items_[c]->setIcon(0, images[row.image]);
    // An installed component keeps its box even when the install set lacks it, so that it can
    // still be unticked and removed. The flag has to be cleared for the others because new tree
    // items carry it by default.
    items_[c]->setFlags(offered ? items_[c]->flags() | Qt::ItemIsUserCheckable
                                : (items_[c]->flags() & ~Qt::ItemIsUserCheckable));
    if (!offered) items_[c]->setForeground(0, palette().brush(QPalette::Disabled, QPalette::Text));
    if (!offered) items_[c]->setToolTip(0, QString::fromStdString(data.unavailable[c]));
    // Starting from the installed state means neither ShouldInstall nor ShouldRemove holds until a
    // choice changes; in maintenance this is what the boxes show.
    data.component[c].selected = data.installed[c];
  }
  // The tree names what is missing: no message box for it.
  ComputeComponentSizes(context_->link.messages, &data, context_->sourceFolder, true);
  // A first installation starts with every component it can install ticked.
  for (int c = 0; c < kComponentCount; ++c)
    if (items_[c] && !context_->maintenance) data.component[c].selected = data.Available(c);
  // Runs after the selection is final, so boxes and data agree when filling_ is dropped.
  for (int c = 0; c < kComponentCount; ++c)
    if (items_[c]) items_[c]->setCheckState(0, data.component[c].selected ? Qt::Checked : Qt::Unchecked);
  for (int c : {0, 1, 2})
    if (items_[c]) items_[c]->setExpanded(true);
  // Selecting the item calls OnSelectionChanged, which filling_ does not hold back, and so shows
  // the kernel's destination. This item exists in every case, as component 0 is always taken into
  // account.
  tree_->setCurrentItem(items_[kKernel]);
  filling_ = false;
  ShowRequired();
}

// Returns -1 for a null or unknown item. The null test matters: a null current item would
// otherwise match the empty place of a component that has no item.
int CComponentsPage::ComponentOf(QTreeWidgetItem* item) const {
  for (int c = 0; c < kComponentCount; ++c)
    if (item && items_[c] == item) return c;
  return -1;
}

void CComponentsPage::ShowRequired() {
  // The totals follow the boxes, whether they were ticked by mouse or keyboard.
  RecomputeRequired(&context_->data);
  requiredMain_->setText(QString::fromStdString(FormatKilobytes(" %d K", context_->data.requiredMain)));
  requiredCard_->setText(QString::fromStdString(FormatKilobytes("%d K", context_->data.requiredCard)));
}

void CComponentsPage::OnItemChanged(QTreeWidgetItem* item) {
  int c = ComponentOf(item);
  if (filling_ || c < 0) return;
  context_->data.component[c].selected = item->checkState(0) == Qt::Checked;
  ShowRequired();
}

// The field is read-only for installed components, whose files are already in place, for the
// dictionaries, which follow their modules, and for help, whose folder is fixed.
void CComponentsPage::OnSelectionChanged() {
  int c = ComponentOf(tree_->currentItem());
  if (c < 0) return;
  CComponentData& data = context_->data;
  data.component[3].destination = data.component[1].destination;
  data.component[4].destination = data.component[2].destination;
  destination_->setText(QString::fromStdString(data.component[c].destination));
  destination_->setReadOnly(c >= 3 || data.installed[c]);
}

// Repeats the read-only conditions of OnSelectionChanged, so the two must change together. An edit
// for component 1 also sets 3, and one for 2 also sets 4.
void CComponentsPage::OnDestinationEdited(const QString& text) {
  int c = ComponentOf(tree_->currentItem());
  if (c < 0 || c >= 3 || context_->data.installed[c]) return;
  CComponentData& data = context_->data;
  data.component[c].destination = text.toStdString();
  // The dictionaries live in their module's folder.
  if (c == 1 || c == 2) data.component[c + 2].destination = data.component[c].destination;
  ShowRequired();
}

// Returning false keeps the wizard on this page. The boxes are read once more and the totals
// recomputed first, because the checks below rely on both.
bool CComponentsPage::validatePage() {
  CComponentData& data = context_->data;
  for (int c = 0; c < kComponentCount; ++c)
    if (items_[c]) data.component[c].selected = items_[c]->checkState(0) == Qt::Checked;
  ShowRequired();
  // Nothing is copied to a folder that is not the device's.
  for (int c = 0; c <= 2; ++c) {
    // Only folders about to receive new files are checked; the first bad one is reported and ends
    // the check. Components 3 and 4 share the folders of 1 and 2.
    if (!data.ShouldInstall(c)) continue;
    const std::string wrong = CheckDestination(data.component[c].destination);
    if (wrong.empty()) continue;
    context_->link.messages->Show(wrong, SetupString(kIdsTitle), MessageIcon::kError);
    return false;
  }
  // An exact fit passes without a question. With 1572864 bytes required and 1048576 free, the
  // message gets 1536 and 1024, and Yes still lets the user go on.
  if (data.freeMemory >= data.requiredMain) return true;
  return context_->link.messages->Show(FormatNotEnoughSpace(data.requiredMain / 1024, data.freeMemory / 1024),
                                       SetupString(kIdsNotEnoughSpaceCaption), MessageIcon::kQuestion,
                                       MessageButtons::kYesNo) == MessageAnswer::kYes;
}

}  // namespace setup
