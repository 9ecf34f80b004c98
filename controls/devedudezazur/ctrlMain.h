#pragma once

#include "ParasiteRows.h"

#include <QString>
#include <QWidget>

class QComboBox;

// The antiparasitic chart as a control for other programs ("Devedudezazur.ctrlMain"). The host
// sets Animal (one of the chart kinds) and MaximumRows (rows per chart column), calls Initialize,
// and sizes the control when Resize reports the pixels the chart needs; the control never sizes
// itself. Picking a drug in cmbDrugs colours every row by that drug's code.
//
// The control needs the program folder's drug database: a host outside that folder points
// DXO_HOME at it.
class ctrlMain : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Animal READ Animal WRITE setAnimal)
    Q_PROPERTY(qint16 MaximumRows READ MaximumRows WRITE setMaximumRows)

public:
    explicit ctrlMain(QWidget *parent = nullptr);

    // Setting a property only stores it; the chart changes at the next Initialize.
    QString Animal() const { return m_animal; }
    void setAnimal(const QString &animal) { m_animal = animal; }
    qint16 MaximumRows() const { return m_maximumRows; }
    void setMaximumRows(qint16 maximumRows) { m_maximumRows = maximumRows; }

    // Replaces any earlier chart with the chart of Animal: removes the old rows and drug list,
    // reads the table, raises Resize once, places the rows (indicators hidden) and lists the
    // drugs. Errors reach the caller as DxoError: an Animal that is no chart kind or a
    // MaximumRows below 1 before anything is read, a table that cannot be read after the
    // database's error box.
    Q_INVOKABLE void Initialize();

Q_SIGNALS:
    // The width and height in pixels that the chart needs, raised before its rows are placed.
    void Resize(int x, int y);

private:
    void cmbDrugs_Click();

    QString m_animal;
    qint16 m_maximumRows = 20;
    QString m_chartKind; // the kind the rows shown were read for
    QComboBox *m_cmbDrugs;
    ParasiteRows m_rows;
};
