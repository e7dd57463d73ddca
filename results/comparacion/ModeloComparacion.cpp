// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/comparacion/ModeloComparacion.h"

#include <QColor>
#include <QFont>
#include <QPalette>

#include <cstdlib>

#include "calc/ComparacionReglas.h"

namespace vorsel {

// Holds one row per compared rule: its id, its name and the nine measure values. These are
// precomputed when data is set, together with each value's rank among all rows. data serves
// display text, alignment, bold and background for rank 1, and tool tips. It also serves three
// custom roles: the raw value (Valor), the rank (Puesto) and whether the cell is best (Mejor). The
// delegate, the chart and the sorting proxy read these roles. An outdated flag greys every cell
// without touching the figures.
ModeloComparacion::ModeloComparacion(QObject* parent) : QAbstractTableModel(parent) {}

// The background of best cells in the table.
QColor ModeloComparacion::ColorMejor() { return QColor(198, 239, 206); }

void ModeloComparacion::Establecer(const std::vector<ReglaComparada>& reglas, const Formato& formato,
                                   std::optional<qint64> mejorMakespan) {
  // A full reset, since the row count and every value may change; the ranks are rebuilt before
  // endResetModel so the first reads after it see them.
  beginResetModel();
  mejorMakespan_ = mejorMakespan;
  reglas_ = reglas;
  valores_.clear();
  // valores_ stays aligned with reglas_: row i of one is row i of the other.
  for (const ReglaComparada& r : reglas_) valores_.append(ValoresDe(r.medidas));
  formato_ = formato;
  // New data is never outdated; this clears the flag without emitting dataChanged, as the reset
  // already redraws everything.
  desactualizada_ = false;
  CalcularPuestos();
  endResetModel();
}

// puestos_[measure][row] holds the rank of that row for that measure, or empty where the row has
// no value. Each value is compared with every row, so the work grows with the square of the row
// count.
void ModeloComparacion::CalcularPuestos() {
  puestos_.clear();
  for (int m = 0; m < kMedidasComparadas; ++m) {
    const DefinicionMedida d = DefinicionMedida::De(m);
    QList<std::optional<int>> puestos;
    for (const ValoresMedidas& fila : valores_) {
      const auto& v = fila[m];
      if (!v) {
        puestos.append(std::nullopt);
        continue;
      }
      // Ties share a rank: one more than the number of strictly better values.
      int mejores = 0;
      for (const ValoresMedidas& otra : valores_)
        if (otra[m] && d.Mejor(*otra[m], *v)) ++mejores;
      // Example, smaller is better: 10, 10, 12 give ranks 1, 1, 3. Larger is better: the same
      // values give 2, 2, 1.
      puestos.append(mejores + 1);
    }
    puestos_.append(puestos);
  }
}

void ModeloComparacion::PonerDesactualizada(bool desactualizada) {
  // Setting the flag it already has emits nothing.
  if (desactualizada_ == desactualizada) return;
  desactualizada_ = desactualizada;
  // The flag changes the text colour of every column, so the whole table is signalled; an empty
  // model has no cells to signal.
  if (!valores_.isEmpty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ModeloComparacion::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(valores_.size());
}

int ModeloComparacion::columnCount(const QModelIndex& parent) const {
  // The measure columns follow the fixed columns, starting at PrimeraMedida.
  return parent.isValid() ? 0 : PrimeraMedida + kMedidasComparadas;
}

QVariant ModeloComparacion::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= valores_.size()) return {};
  const ReglaComparada& f = Regla(index.row());
  // Checked before the column switch, so the grey overrides every column, including the best
  // cells.
  if (role == Qt::ForegroundRole && desactualizada_) return QPalette().color(QPalette::Disabled, QPalette::Text);
  switch (index.column()) {
    case ColumnaId:
      // The id is both the shown text and the sort value.
      if (role == Qt::DisplayRole || role == static_cast<int>(Rol::Valor)) return f.idReglaSec;
      if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    case ColumnaNombre:
      // Valor gives the bare name, which the chart uses for its labels; the display adds the seed
      // of rules drawn at random.
      if (role == static_cast<int>(Rol::Valor)) return f.nombre;
      if (role == Qt::DisplayRole) {
        if (!f.semilla) return f.nombre;
        return tr("%1 (semilla %2)").arg(f.nombre).arg(*f.semilla);
      }
      if (role == Qt::ToolTipRole && f.semilla)
        return tr("Regla al azar. Con la semilla %1 el cálculo de esta regla da el mismo programa.")
            .arg(*f.semilla);
      return {};
    default:
      return DatoMedida(index.row(), MedidaDeColumna(index.column()), role);
  }
}

QVariant ModeloComparacion::DatoMedida(int fila, int medida, int role) const {
  if (medida < 0 || medida >= kMedidasComparadas) return {};
  const std::optional<double>& v = valores_.at(fila)[medida];
  // value() on each list returns an empty optional when the index is out of range.
  const std::optional<int> puesto = puestos_.value(medida).value(fila);
  // Every row sharing rank 1 counts as best.
  const bool mejor = puesto && *puesto == 1;
  switch (role) {
    case Qt::DisplayRole:
      // A missing value shows as "-".
      if (!v) return QStringLiteral("-");
      // Counts are cast to an integer for display.
      if (DefinicionMedida::De(medida).entera) return Formato::TextoEntero(static_cast<qint64>(*v));
      return formato_.TextoNumero(*v);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
      if (mejor) {
        QFont negrita;
        negrita.setBold(true);
        return negrita;
      }
      return {};
    case Qt::BackgroundRole:
      return mejor ? QVariant(ColorMejor()) : QVariant();
    case Qt::ToolTipRole: {
      const DefinicionMedida d = DefinicionMedida::De(medida);
      if (!v) return tr("%1: sin sentido en este cálculo.").arg(d.titulo);
      // Example: "Duración: puesto 2 de 16."; a value is present here, so its rank is too.
      QString texto = tr("%1: puesto %2 de %3.").arg(d.titulo).arg(*puesto).arg(valores_.size());
      // The distance to the best known makespan is added only for the duration column, and only
      // when that makespan is set and above zero.
      if (d.medida == MedidaComparada::Duracion && mejorMakespan_ && *mejorMakespan_ > 0) {
        const double distancia = ComparacionReglas::DistanciaMakespan(*v, *mejorMakespan_);
        texto += QLatin1Char('\n') + tr("Distancia al mejor makespan conocido (%1): %2%3 %")
                                        .arg(*mejorMakespan_)
                                        .arg(distancia >= 0 ? QStringLiteral("+") : QString(),
                                             formato_.TextoNumero(distancia));
      }
      return texto;
    }
    default:
      break;
  }
  // The custom roles fall outside the switch: Valor gives the raw double for sorting and the
  // chart, Puesto the rank, Mejor the best flag.
  if (role == static_cast<int>(Rol::Valor)) return v ? QVariant(*v) : QVariant();
  if (role == static_cast<int>(Rol::Puesto)) return puesto ? QVariant(*puesto) : QVariant();
  if (role == static_cast<int>(Rol::Mejor)) return mejor;
  return {};
}

QVariant ModeloComparacion::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers keep the base behaviour.
  if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
  if (role == Qt::InitialSortOrderRole) {
    // The first click on a measure puts its best value on top.
    const int m = MedidaDeColumna(section);
    // Example: on the Ocupación column the first click sorts descending; on Duración it sorts
    // ascending.
    const bool mayor = m >= 0 && m < kMedidasComparadas && DefinicionMedida::De(m).mayorEsMejor;
    return static_cast<int>(mayor ? Qt::DescendingOrder : Qt::AscendingOrder);
  }
  if (section == ColumnaId) return role == Qt::DisplayRole ? QVariant(tr("Regla")) : QVariant();
  if (section == ColumnaNombre) return role == Qt::DisplayRole ? QVariant(tr("Nombre")) : QVariant();
  const int medida = MedidaDeColumna(section);
  if (medida < 0 || medida >= kMedidasComparadas) return {};
  const DefinicionMedida d = DefinicionMedida::De(medida);
  if (role == Qt::DisplayRole) {
    // Two lines keep the columns narrow, so that the whole table fits
    // beside the chart: broken at the blank nearest the middle.
    QString texto = d.TituloConUnidad();
    int corte = -1;
    for (int i = 0; i < texto.size(); ++i)
      if (texto.at(i) == QLatin1Char(' ') && (corte < 0 || std::abs(2 * i - int(texto.size())) <
                                                               std::abs(2 * corte - int(texto.size()))))
        corte = i;
    if (corte >= 0) texto[corte] = QLatin1Char('\n');
    return texto;
  }
  if (role == Qt::ToolTipRole)
    return tr("%1 %2").arg(d.descripcion, d.mayorEsMejor ? tr("Mayor es mejor.") : tr("Menor es mejor."));
  return {};
}

}  // namespace vorsel
