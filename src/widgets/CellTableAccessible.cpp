/*
 * Presents a self-painted cell widget to accessibility clients as a table. CellTableAccessible
 * answers from per-cell virtual hooks that subclasses override. Each cell is a CellAccessible,
 * made lazily by cellInterface and registered with Qt; it forwards every question back to the
 * table. The children are the cells, numbered 0 to cellCount-1, followed by the widget's child
 * widgets. Static helpers post name, description, selection and focus events by cell number, only
 * while accessibility is active.
 */
#include "widgets/CellTableAccessible.h"

#include "rules/fonts/CodeTable.h"

#include <QWidget>

namespace {

// One painted cell: all it knows it asks its table.
class CellAccessible final : public QAccessibleInterface,
                             public QAccessibleTableCellInterface,
                             public QAccessibleActionInterface
{
public:
    // Holds just the table and a cell number. The table's destructor deletes the registered cell
    // interfaces, so a cell is gone by the time its table is.
    CellAccessible(const CellTableAccessible *table, int cell)
        : m_table(table)
        , m_cell(cell)
    {
    }

    const CellTableAccessible *owner() const { return m_table; }
    int cell() const { return m_cell; }

    bool isValid() const override { return m_table->isValid(); }
    // A cell has no QObject of its own; everything it reports comes from the table.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_table->window(); }
    // Qt's parent() returns a non-const pointer, hence the cast.
    QAccessibleInterface *parent() const override { return const_cast<CellTableAccessible *>(m_table); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text type) const override
    {
        switch (type) {
        case QAccessible::Name: {
            // A blank caption, which a listener hears nothing of, by what its description says.
            const QString name = m_table->cellName(m_cell);
            const QString description = m_table->cellDescription(m_cell);
            // When spokenCaption alters the name and a description exists, the description serves
            // as the name; otherwise the name is given unchanged.
            return spokenCaption(name) != name && !description.isEmpty() ? description : name;
        }
        case QAccessible::Description: return m_table->cellDescription(m_cell);
        default: return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override { return m_table->cellScreenRect(m_cell); }
    QAccessible::Role role() const override { return m_table->cellRole(m_cell); }
    QAccessible::State state() const override { return m_table->cellState(m_cell); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        // Only a pressable cell exposes the action interface, so clients find no Press action on
        // the other cells.
        if (type == QAccessible::ActionInterface && m_table->canPressCell(m_cell))
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // At most one cell is selected: the current one.
    bool isSelected() const override { return m_table->currentCell() == m_cell; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_table->columnOf(m_cell); }
    int rowIndex() const override { return m_table->rowOf(m_cell); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    QStringList actionNames() const override
    {
        return m_table->canPressCell(m_cell) ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString &actionName) override
    {
        // canPressCell is checked again because the cell may have stopped being pressable since
        // the client read actionNames.
        if (actionName == pressAction() && m_table->canPressCell(m_cell))
            const_cast<CellTableAccessible *>(m_table)->pressCell(m_cell);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    const CellTableAccessible *m_table;
    const int m_cell;
};

void notify(QWidget *widget, int cell, QAccessible::Event type)
{
    QAccessibleEvent event(widget, type);
    // The child index is the cell number, which matches child(index) for every index below
    // cellCount.
    event.setChild(cell);
    QAccessible::updateAccessibility(&event);
}

} // namespace

CellTableAccessible::CellTableAccessible(QWidget *widget, int cellCount, int rowCount, int columnCount)
    : QAccessibleWidget(widget, QAccessible::Table)
    , m_cellCount(cellCount)
    , m_rowCount(rowCount)
    , m_columnCount(columnCount)
    , m_cellIds(std::size_t(cellCount), 0)
{
}

CellTableAccessible::~CellTableAccessible()
{
    for (const QAccessible::Id id : m_cellIds) {
        // Only cells whose interface was made hold a non-zero id.
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

void CellTableAccessible::cellChanged(QWidget *widget, int cell)
{
    // With no accessibility client active, no events are built.
    if (!QAccessible::isActive())
        return;
    notify(widget, cell, QAccessible::NameChanged);
    notify(widget, cell, QAccessible::DescriptionChanged);
}

void CellTableAccessible::currentCellChanged(QWidget *widget, int cell)
{
    // A negative cell means there is no current cell, so nothing is announced.
    if (!QAccessible::isActive() || cell < 0)
        return;
    notify(widget, cell, QAccessible::Selection);
    // Without focus, a move of the current cell is reported as a selection only.
    if (widget->hasFocus())
        notify(widget, cell, QAccessible::Focus);
}

void CellTableAccessible::focusTaken(QWidget *widget)
{
    if (!QAccessible::isActive())
        return;
    // Told once Qt has told of the widget's own focus, so that a reader speaks the cell that
    // holds it last rather than the table.
    QMetaObject::invokeMethod(
        widget,
        [widget] {
            // The interface is looked up again when the queued call runs. The cast yields null if
            // the widget's interface is not a CellTableAccessible, and focus and the current cell
            // are rechecked because either may have changed in the meantime.
            const auto *table = dynamic_cast<CellTableAccessible *>(QAccessible::queryAccessibleInterface(widget));
            if (table && widget->hasFocus() && table->currentCell() >= 0)
                notify(widget, table->currentCell(), QAccessible::Focus);
        },
        Qt::QueuedConnection);
}

QString CellTableAccessible::cellDescription(int) const
{
    return QString();
}

QAccessible::Role CellTableAccessible::cellRole(int) const
{
    return QAccessible::Cell;
}

QAccessible::State CellTableAccessible::cellState(int cell) const
{
    // The widget's visibility, enabled state and focus policy apply to every cell. Cells count as
    // selectable only while there is a current cell.
    QAccessible::State s;
    const QWidget *w = widget();
    s.invisible = !w->isVisible();
    s.disabled = !w->isEnabled();
    s.focusable = w->focusPolicy() != Qt::NoFocus;
    const bool current = cell == currentCell();
    s.focused = current && w->hasFocus();
    s.selectable = currentCell() >= 0;
    s.selected = current;
    return s;
}

int CellTableAccessible::currentCell() const
{
    return -1;
}

bool CellTableAccessible::canPressCell(int) const
{
    return false;
}

void CellTableAccessible::pressCell(int) {}

int CellTableAccessible::rowOf(int cell) const
{
    // For example, cell 13 in 5 columns sits in row 2 (here) and column 3 (below).
    return cell / m_columnCount;
}

int CellTableAccessible::columnOf(int cell) const
{
    return cell % m_columnCount;
}

int CellTableAccessible::cellAtPlace(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0 || column >= m_columnCount)
        return -1;
    const int cell = row * m_columnCount + column;
    // With 3 rows of 5 columns but 13 cells, row 2 column 4 gives 14, which is past the last cell,
    // so the result is -1 for the partly filled last row.
    return cell < m_cellCount ? cell : -1;
}

QRect CellTableAccessible::cellScreenRect(int cell) const
{
    const QRect inWidget = cellRect(cell);
    // Only the top-left corner is mapped to screen coordinates; the size carries over unchanged.
    return QRect(widget()->mapToGlobal(inWidget.topLeft()), inWidget.size());
}

QAccessibleInterface *CellTableAccessible::cellInterface(int cell) const
{
    if (cell < 0 || cell >= m_cellCount)
        return nullptr;
    // A reference into the mutable vector, so this const method can cache the new id.
    QAccessible::Id &id = m_cellIds[std::size_t(cell)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new CellAccessible(this, cell));
    // Each later request for the cell finds the same interface through its cached id.
    return QAccessible::accessibleInterface(id);
}

void *CellTableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    // Every other interface type, the action interface included, is left to QAccessibleWidget.
    return QAccessibleWidget::interface_cast(type);
}

int CellTableAccessible::childCount() const
{
    return m_cellCount + QAccessibleWidget::childCount();
}

QAccessibleInterface *CellTableAccessible::child(int index) const
{
    if (index < m_cellCount)
        return cellInterface(index);
    // Index cellCount maps to the widget's first child interface, cellCount+1 to its second, and
    // so on.
    return QAccessibleWidget::child(index - m_cellCount);
}

int CellTableAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // A cell belonging to another table yields -1.
    if (const auto *cell = dynamic_cast<const CellAccessible *>(child))
        return cell->owner() == this ? cell->cell() : -1;
    const int index = QAccessibleWidget::indexOfChild(child);
    // For example, with 40 cells, the widget's first child is child 40.
    return index < 0 ? -1 : m_cellCount + index;
}

QAccessibleInterface *CellTableAccessible::childAt(int x, int y) const
{
    // A child widget lies over the cells.
    for (int index = m_cellCount; index < childCount(); ++index) {
        // Child widgets are tested first, and invalid or invisible ones are skipped, because they
        // lie over the cells.
        QAccessibleInterface *over = child(index);
        if (over && over->isValid() && !over->state().invisible && over->rect().contains(x, y))
            return over;
    }
    // Cell rectangles are in widget coordinates, so the screen point is mapped before the cells
    // are searched.
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    // Neighbouring cells share their border line; the later one lies on top.
    for (int cell = m_cellCount - 1; cell >= 0; --cell) {
        if (cellRect(cell).contains(at))
            return cellInterface(cell);
    }
    return nullptr;
}

QAccessibleInterface *CellTableAccessible::focusChild() const
{
    // While the widget has the focus, the focus belongs to its current cell rather than to the
    // table.
    if (widget()->hasFocus() && currentCell() >= 0)
        return cellInterface(currentCell());
    return QAccessibleWidget::focusChild();
}

QAccessibleInterface *CellTableAccessible::cellAt(int row, int column) const
{
    // An out-of-range place gives -1, which cellInterface turns into nullptr.
    return cellInterface(cellAtPlace(row, column));
}

int CellTableAccessible::selectedCellCount() const
{
    // Either 0 or 1, matching isSelected on the cells.
    return currentCell() >= 0 ? 1 : 0;
}

QList<QAccessibleInterface *> CellTableAccessible::selectedCells() const
{
    if (currentCell() < 0)
        return {};
    return {cellInterface(currentCell())};
}
