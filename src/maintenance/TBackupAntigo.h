#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

class TDBUtils;
class TProgressoTarefa;

// The restore of the archives of the old release "1.3.3": each table file has the column
// names on its first line (comma-separated, possibly in apostrophes) and one line of
// comma-separated values per row, an empty value meaning NULL and dates written as day
// numbers (day 0 = 30/12/1899, a fraction for the time). Old column names are renamed to the
// current ones; the inconsistencies get new numbers from their generator.
//
// Like the current format, the lines are read as data: each row becomes an insertion checked
// by TInsercaoBackup and run with bound parameters, all in one transaction. Answers false with
// the message number in CodigoErro() ("0104") and the text in TextoErro().
class TBackupAntigo {
public:
    explicit TBackupAntigo(TDBUtils& banco, TProgressoTarefa* progresso = nullptr);

    bool Restaurar(const QString& pasta);

    // The current name of an old column of a table (the name itself when it was not renamed).
    static QString NomeAtual(const QString& tabela, const QString& coluna);
    // The values of one line split at the commas outside apostrophes, each trimmed; an empty
    // value becomes NULL. Nothing when a text is not closed.
    static std::optional<QStringList> Valores(const QString& linha);

    const QString& CodigoErro() const { return m_CodigoErro; }
    const QString& TextoErro() const { return m_TextoErro; }

private:
    void RestaurarTabela(const QString& pasta, const QString& tabela);

    TDBUtils& m_Banco;
    TProgressoTarefa* m_Progresso;
    QString m_CodigoErro;
    QString m_TextoErro;
};
