// The program grid on screen: the table model over the grid data, the cell painting, the view's events.
#include "uGridView.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStylePainter>

#include "uUserInterface.h"
#include "uWidgets.h"

namespace {

// The duration column's width when the window leaves room for it.
constexpr int DurationWidth = 52;

// Cell text in the grid's small font; the current cell in a larger bold one.
QFont CellFont(bool Current) {
  QFont F(QStringLiteral("Liberation Sans"));
  F.setPixelSize(Current ? 11 : 9);
  F.setBold(Current);
  return F;
}

class TGridDelegate : public QStyledItemDelegate {
 public:
  explicit TGridDelegate(TGridView* View) : QStyledItemDelegate(View), FView(View) {}

  void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override {
    QStyledItemDelegate::initStyleOption(Option, Index);
    Option->font = CellFont(Index == FView->currentIndex());
    Option->displayAlignment = Qt::AlignCenter;
  }

  // A selected cell keeps its own colours, so an output that is on stays green under the cursor: the
  // current cell is framed, the other cells of a selected range are tinted.
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QStyleOptionViewItem Opt(Option);
    initStyleOption(&Opt, Index);
    const bool Selected = Opt.state.testFlag(QStyle::State_Selected);
    Opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    const QWidget* W = Opt.widget;
    QStyle* Style = W ? W->style() : QApplication::style();
    Style->drawControl(QStyle::CE_ItemViewItem, &Opt, Painter, W);
    const QColor Mark = FView->palette().color(QPalette::Highlight);
    if (Index == FView->currentIndex()) {
      Painter->save();
      QColor Frame = Mark;
      Frame.setAlpha(255);
      Painter->setPen(QPen(Frame, 2));
      Painter->setBrush(Qt::NoBrush);
      Painter->drawRect(QRectF(Opt.rect).adjusted(1, 1, -2, -2));
      Painter->restore();
    } else if (Selected) {
      Painter->fillRect(Opt.rect, Mark);
    }
  }

  QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QWidget* Editor = QStyledItemDelegate::createEditor(Parent, Option, Index);
    if (auto* Line = qobject_cast<QLineEdit*>(Editor)) Line->setAlignment(Qt::AlignCenter);
    return Editor;
  }

  // Up and Down end the edit of a duration cell and move, as in the grid itself.
  bool eventFilter(QObject* Object, QEvent* Event) override {
    if (Event->type() == QEvent::KeyPress) {
      auto* Key = static_cast<QKeyEvent*>(Event);
      if (Key->key() == Qt::Key_Up || Key->key() == Qt::Key_Down) {
        auto* Editor = qobject_cast<QWidget*>(Object);
        Q_EMIT const_cast<TGridDelegate*>(this)->commitData(Editor);
        Q_EMIT const_cast<TGridDelegate*>(this)->closeEditor(Editor, QAbstractItemDelegate::NoHint);
        QKeyEvent Copy(QEvent::KeyPress, Key->key(), Key->modifiers());
        QCoreApplication::sendEvent(FView, &Copy);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(Object, Event);
  }

 private:
  TGridView* FView;
};

}  // namespace

// ---- TGridModel ----

TGridModel::TGridModel(QObject* Parent) : QAbstractTableModel(Parent) { GridProg.SetListener(this); }

TGridModel::~TGridModel() { GridProg.SetListener(nullptr); }

int TGridModel::rowCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : GridProg.RowCount() - 1; }

int TGridModel::columnCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : TGridProg::ColCount - 1; }

QVariant TGridModel::data(const QModelIndex& Index, int Role) const {
  if (!Index.isValid()) return {};
  const int Row = Index.row() + 1, Col = Index.column() + 1;
  switch (Role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return GridProg.Cells(Col, Row);
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    case Qt::BackgroundRole: {
      const TCellColors C = GridProgGetCellColor(Row, Col);
      return C.Background == clDefault ? QVariant() : QVariant(ToQColor(C.Background));
    }
    case Qt::ForegroundRole: {
      const TCellColors C = GridProgGetCellColor(Row, Col);
      return C.Text == clDefault ? QVariant() : QVariant(ToQColor(C.Text));
    }
    default:
      return {};
  }
}

bool TGridModel::setData(const QModelIndex& Index, const QVariant& Value, int Role) {
  if (!Index.isValid() || Role != Qt::EditRole) return false;
  const bool Ok = GridProgEditingDone(Index.row() + 1, Value.toString());
  Q_EMIT dataChanged(Index, Index);
  // An edit that ends is a user's command: the first one of a program loads it (its button changes).
  App_GuiRefresh();
  return Ok;
}

QVariant TGridModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
  if (Role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  if (Role != Qt::DisplayRole) return {};
  if (Orientation == Qt::Horizontal) return GridProg.Cells(Section + 1, 0);
  return GridProg.Cells(0, Section + 1);
}

Qt::ItemFlags TGridModel::flags(const QModelIndex& Index) const {
  if (!Index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags F = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (GridProgCanEditCell(Index.row() + 1, Index.column() + 1)) F |= Qt::ItemIsEditable;
  return F;
}

void TGridModel::GridBeginReset() { beginResetModel(); }
void TGridModel::GridEndReset() { endResetModel(); }
void TGridModel::GridBeginInsertRows(int First, int Last) { beginInsertRows(QModelIndex(), First - 1, Last - 1); }
void TGridModel::GridEndInsertRows() { endInsertRows(); }
void TGridModel::GridBeginRemoveRows(int First, int Last) { beginRemoveRows(QModelIndex(), First - 1, Last - 1); }
void TGridModel::GridEndRemoveRows() { endRemoveRows(); }

void TGridModel::GridCellChanged(int Col, int Row) {
  if (Row == 0) {
    Q_EMIT headerDataChanged(Qt::Horizontal, Col - 1, Col - 1);
  } else if (Col == 0) {
    Q_EMIT headerDataChanged(Qt::Vertical, Row - 1, Row - 1);
  } else {
    const QModelIndex I = index(Row - 1, Col - 1);
    Q_EMIT dataChanged(I, I);
  }
}

void TGridModel::GridCurrentChanged(int Col, int Row) { Q_EMIT CurrentCellChanged(Col, Row); }

// ---- TGridView ----

TGridView::TGridView(QWidget* Parent) : QTableView(Parent), FModel(new TGridModel(this)) {
  setModel(FModel);
  setItemDelegate(new TGridDelegate(this));
  setFont(CellFont(false));
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setGridStyle(Qt::SolidLine);
  // Slim scroll bars leave room for the duration column at the window's design width.
  verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:vertical { width: 12px; }"));
  horizontalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:horizontal { height: 12px; }"));
  setCornerButtonEnabled(false);
  // The corner is the header of column 0; it shows that column's title.
  FCorner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (FCorner) {
    FCorner->setFont(CellFont(false));
    FCorner->installEventFilter(this);
  }
  QPalette Pal = palette();
  Pal.setColor(QPalette::Base, QColor(128, 128, 128));
  Pal.setColor(QPalette::Highlight, QColor(0, 0, 160, 90));
  setPalette(Pal);

  QHeaderView* H = horizontalHeader();
  H->setSectionResizeMode(QHeaderView::Fixed);
  H->setMinimumSectionSize(10);
  H->setDefaultSectionSize(19);
  H->setFixedHeight(16);
  H->resizeSection(TGridProg::ColDuration - 1, DurationWidth);
  H->setHighlightSections(false);
  QHeaderView* V = verticalHeader();
  V->setSectionResizeMode(QHeaderView::Fixed);
  V->setMinimumSectionSize(10);
  V->setDefaultSectionSize(16);
  V->setFixedWidth(21);
  V->setHighlightSections(false);
  QFont HeaderFont = CellFont(false);
  H->setFont(HeaderFont);
  V->setFont(HeaderFont);

  connect(FModel, &TGridModel::CurrentCellChanged, this, &TGridView::FollowCurrent);
  // The header lays its sections out again after a reset; the duration column is widened after it.
  connect(
      FModel, &QAbstractItemModel::modelReset, this,
      [this] {
        FitDurationColumn();
        FollowCurrent(GridProg.Col(), GridProg.Row());
      },
      Qt::QueuedConnection);
  connect(FModel, &QAbstractItemModel::modelReset, this, &TGridView::UpdateCorner);
  connect(FModel, &QAbstractItemModel::headerDataChanged, this, &TGridView::UpdateCorner);
  UpdateCorner();
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& I) {
    GridProgClickCell(DataRow(I), DataCol(I), true);
    Q_EMIT StateChanged();
  });
  connect(V, &QHeaderView::sectionClicked, this, [this](int Section) {
    GridProgClickCell(Section + 1, 0, true);
    Q_EMIT StateChanged();
  });
}

int TGridView::DurationMinWidth() const {
  // The header's title and a five-digit duration in the current cell's font, with a little air.
  const int Digits = QFontMetrics(CellFont(true)).horizontalAdvance(QStringLiteral("00000")) + 6;
  return std::max(horizontalHeader()->sectionSizeHint(TGridProg::ColDuration - 1), Digits);
}

void TGridView::FitDurationColumn() {
  // The outputs keep their width, under the LED rows; the duration column gives up what the window
  // lacks, so that it stays whole beside the scroll bar.
  QHeaderView* H = horizontalHeader();
  const int Col = TGridProg::ColDuration - 1;
  const int Room = viewport()->width() - H->sectionPosition(Col);
  const int Width = std::clamp(Room, std::min(DurationMinWidth(), DurationWidth), DurationWidth);
  if (H->sectionSize(Col) != Width) H->resizeSection(Col, Width);
}

void TGridView::UpdateCorner() {
  if (FCorner && FCorner->text() != GridProg.Cells(0, 0)) {
    FCorner->setText(GridProg.Cells(0, 0));
    FCorner->update();
  }
}

bool TGridView::eventFilter(QObject* Object, QEvent* Event) {
  if (Object == FCorner && Event->type() == QEvent::Paint) {
    // Painted as a header section with its title, enabled though it selects nothing.
    QStylePainter P(FCorner);
    QStyleOptionHeader Opt;
    Opt.initFrom(FCorner);
    Opt.state |= QStyle::State_Enabled | QStyle::State_Raised;
    Opt.palette = horizontalHeader()->palette();
    Opt.rect = FCorner->rect();
    Opt.text = FCorner->text();
    Opt.textAlignment = Qt::AlignCenter;
    Opt.position = QStyleOptionHeader::OnlyOneSection;
    Opt.orientation = Qt::Horizontal;
    P.drawControl(QStyle::CE_Header, Opt);
    return true;
  }
  return QTableView::eventFilter(Object, Event);
}

void TGridView::resizeEvent(QResizeEvent* Event) {
  QTableView::resizeEvent(Event);
  FitDurationColumn();
}

void TGridView::FollowCurrent(int Col, int Row) {
  const QModelIndex I = FModel->index(Row - 1, std::max(Col, 1) - 1);
  if (!I.isValid() || I == currentIndex()) return;
  FFollowing = true;
  setCurrentIndex(I);
  FFollowing = false;
}

void TGridView::currentChanged(const QModelIndex& Current, const QModelIndex& Previous) {
  QTableView::currentChanged(Current, Previous);
  if (Previous.isValid()) update(Previous);
  if (FFollowing || !Current.isValid()) return;
  GridProgCellChanging(DataCol(Current), DataRow(Current));
  Q_EMIT StateChanged();
}

void TGridView::keyPressEvent(QKeyEvent* Event) {
  const int Key = Event->key();
  if (state() != QAbstractItemView::EditingState && Event->modifiers() == Qt::NoModifier) {
    GridProgKeyDown(Key);
    Q_EMIT StateChanged();
    if (Key == Qt::Key_Space) return;  // the space bar toggles, it does not select
  }
  QTableView::keyPressEvent(Event);
}
