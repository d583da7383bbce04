// A view over a brand list that keeps the rows whose role named by `flag`
// holds true ("installed" for the library, "canUpdate" for the updates
// page), in the source's order. Documents create it as Tarven.Store's
// BrandFilter and set its source through the inherited sourceModel.
#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace tarven::qt {

class BrandFilter : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString flag READ flag WRITE setFlag NOTIFY flagChanged)

public:
    explicit BrandFilter(QObject* parent = nullptr);
    ~BrandFilter() override;

    QString flag() const;
    void setFlag(const QString& flag);

signals:
    void flagChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // Looks the flag up among the source's role names; -1 when none has it.
    // Done on a change of flag or source only, never on a source reset.
    void resolveFlagRole();

    QString flag_;
    int flagRole_ = -1;
};

}  // namespace tarven::qt
