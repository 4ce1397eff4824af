/*
 * Reads from the database the inconsistencies recorded for one kind of returned file and writes
 * them as terminal lines. Listar builds one JSON object per inconsistency, and Escrever formats
 * those same objects, so the array from Listar is what Escrever takes.
 */
#include "TInconsistenciasRetornoCli.h"

#include "TIbxUtils.h"
#include "TInconsistencia.h"
#include "TTextoInconsistencia.h"
#include "TTextoTerminal.h"

#include <QJsonObject>

QJsonArray TInconsistenciasRetornoCli::Listar(TIbxUtils& banco, int tipoArquivo) {
    QJsonArray linhas;
    TInconsistencia inconsistencias(&banco);
    // A listing that fails gives an empty array, which looks the same as a file with no
    // inconsistencies.
    if (!inconsistencias.ListarArquivo(QString::number(tipoArquivo)))
        return linhas;
    for (; !inconsistencias.Fim(); inconsistencias.Proximo())
        linhas.append(QJsonObject{
            {"mensagem", QString::number(inconsistencias.Mensagem()).rightJustified(4, QLatin1Char('0'))},
            {"registro", inconsistencias.Registro().trimmed()},
            {"linha", inconsistencias.Linha()},
            {"conteudo", inconsistencias.ConteudoCampo().trimmed()},
            {"texto", TTextoInconsistencia::Texto(inconsistencias)}});
    return linhas;
}

void TInconsistenciasRetornoCli::Escrever(const QJsonArray& inconsistencias, QTextStream& saida,
                                          const QString& recuo) {
    for (const QJsonValue& valor : inconsistencias) {
        const QJsonObject i = valor.toObject();
        // The record and the text pass through TTextoTerminal::Visivel before they are written,
        // and the line is read back as an integer.
        saida << recuo << "Linha " << i["linha"].toInt() << "  registro "
              << TTextoTerminal::Visivel(i["registro"].toString()) << "  " << i["mensagem"].toString() << " - "
              << TTextoTerminal::Visivel(i["texto"].toString()) << '\n';
    }
}
