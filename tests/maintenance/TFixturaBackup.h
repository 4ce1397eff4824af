#pragma once

#include "TBancoTeste.h"
#include "TDBUtils.h"
#include "TMarcaIndicesDemonstracao.h"
#include "TTabelasBackup.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <map>
#include <ostream>
#include <vector>

// Databases for the backup tests: every table the backup carries filled with rows whose values
// go to the edges a round trip can lose (0, empty texts, apostrophes, line breaks, accents,
// negative amounts, fractions of a second, NULL in every nullable column), and the content of
// a database taken whole to compare it before and after.
namespace TFixturaBackup {

// Each table's rows as texts, sorted; numbers with every digit a double holds.
using TConteudo = std::map<QString, QStringList>;

inline QString Texto(const TValor& valor) {
    switch (valor.TipoValor()) {
    case TValor::Tipo::Decimal:
    case TValor::Tipo::Data:
    case TValor::Tipo::DataHora:
        return QString::number(static_cast<int>(valor.TipoValor())) + ":" +
               QString::number(valor.AsDateTime() == NullDate ? valor.AsFloat() : valor.AsDateTime(), 'g',
                               17);
    default:
        return QString::number(static_cast<int>(valor.TipoValor())) + ":" + valor.TextoLog();
    }
}

// Fills each table with four rows built from the columns' types: the same row number gives
// the same key values in every table, so the protocol's and the identification files' child
// rows find their parents.
inline void Preencher(TDBUtils& banco) {
    for (const QString& tabela : TTabelasBackup::Atuais()) {
        const auto colunas = banco.Query(
            "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SCALE, F.RDB$CHARACTER_LENGTH, "
            "COALESCE(RF.RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON "
            "F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = ? ORDER BY "
            "RF.RDB$FIELD_POSITION",
            {tabela});
        for (int i = 0; i < 4; ++i) {
            QStringList nomes, marcadores;
            TParametros valores;
            for (int c = 0; c < colunas->Quantidade(); ++c) {
                const auto& coluna = colunas->LinhaEm(c);
                const int tipo = coluna[1].AsInteger();
                const int escala = coluna[2].AsInteger();
                const int tamanho = coluna[3].AsInteger();
                nomes << coluna[0].AsString();
                marcadores << "?";
                if (i == 3 && coluna[4].AsInteger() == 0) {
                    valores.push_back(TValor());
                    continue;
                }
                switch (tipo) {
                case 7:
                case 8:
                case 16:
                    if (escala < 0)
                        valores.push_back(TValor(QString::number(i == 2 ? -2.5 : i * 1.25, 'f', 2)));
                    else
                        valores.push_back(TValor(qint64(tipo == 16  ? i * 10000000007LL
                                                        : tipo == 8 ? i * 1000
                                                                    : i)));
                    break;
                case 10:
                case 27: {
                    const double numeros[] = {0.0, 0.1, 1.0 / 3.0, 1e-300};
                    valores.push_back(TValor(numeros[i]));
                    break;
                }
                case 12:
                    valores.push_back(TValor::Data(QDate(2020, 1, 31).addDays(i * 40)));
                    break;
                case 35:
                    valores.push_back(TValor::DataHora(TDataHora::DeData(QDate(2021, 6, 30).addDays(i)) +
                                                       (i * 3723.0 + 0.0789) / 86400.0));
                    break;
                default: {
                    const QString textos[] = {"", "O'Brien", QString::fromUtf8("Ç\n;'x"), "zz"};
                    valores.push_back(TValor(textos[i].left(std::max(tamanho, 1))));
                }
                }
            }
            banco.Execute("INSERT INTO " + tabela + " (" + nomes.join(", ") + ") VALUES (" +
                              marcadores.join(", ") + ")",
                          valores);
        }
    }
}

// Every row of every table the backup carries (and of the demonstration mark), sorted, and
// the generators' values.
inline TConteudo Conteudo(TDBUtils& banco) {
    TConteudo conteudo;
    QStringList tabelas = TTabelasBackup::Atuais();
    tabelas << TTabelasBackup::Marca();
    for (const QString& tabela : tabelas) {
        const auto resultado = banco.Query("SELECT * FROM " + tabela);
        QStringList linhas;
        for (int i = 0; i < resultado->Quantidade(); ++i) {
            QStringList valores;
            for (const TValor& valor : resultado->LinhaEm(i))
                valores << Texto(valor);
            linhas << valores.join(" | ");
        }
        linhas.sort();
        conteudo[tabela] = linhas;
    }
    for (const QString gerador : {"GEN_SFGTBG18_ARQUIVO_ID", "S_SFGTBG19_RESPONSAVEL_HMLGO"})
        conteudo[gerador] = {
            banco.Query("SELECT GEN_ID(" + gerador + ", 0) FROM RDB$DATABASE")->Valor(0).AsString()};
    return conteudo;
}

inline int Linhas(const TConteudo& conteudo) {
    int total = 0;
    for (const auto& [tabela, linhas] : conteudo)
        if (!tabela.startsWith("GEN_") && !tabela.startsWith("S_"))
            total += static_cast<int>(linhas.size());
    return total;
}

} // namespace TFixturaBackup

// Failures show the rows as text.
inline void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << texto.toStdString();
}
