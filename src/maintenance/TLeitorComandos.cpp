/*
 * Splits a UTF-8 table file into statements by counting apostrophes: a statement ends at the first
 * line end where the running count is even, so a text holding a line break spans several lines.
 */
#include "TLeitorComandos.h"

TLeitorComandos::TLeitorComandos(const QString& arquivo) : m_Arquivo(arquivo) {
    m_Aberto = m_Arquivo.open(QIODevice::ReadOnly);
}

bool TLeitorComandos::Proximo(QString& comando) {
    comando.clear();
    qsizetype apostrofos = 0;
    while (m_Aberto && !m_Arquivo.atEnd()) {
        QByteArray linha = m_Arquivo.readLine();
        if (linha.endsWith('\n'))
            linha.chop(1);
        // Blank lines are skipped only before a statement starts; inside an open text they are
        // kept as part of it.
        if (comando.isEmpty() && linha.trimmed().isEmpty())
            continue;
        const QString texto = QString::fromUtf8(linha);
        if (!comando.isEmpty() || apostrofos % 2 != 0)
            comando += QLatin1Char('\n');
        comando += texto;
        apostrofos += texto.count(QLatin1Char('\''));
        if (apostrofos % 2 == 0)
            return true;
    }
    // Reached at the end of the file; text still gathered here means that the file ended inside an
    // open text.
    m_Incompleto = !comando.isEmpty();
    return false;
}

qint64 TLeitorComandos::Contar(const QString& arquivo) {
    // The same rule as Proximo on the bytes (the apostrophe is one byte in UTF-8).
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        return 0;
    qint64 quantidade = 0;
    qsizetype apostrofos = 0;
    bool aberto = false;
    while (!entrada.atEnd()) {
        const QByteArray linha = entrada.readLine();
        if (!aberto && linha.trimmed().isEmpty())
            continue;
        aberto = true;
        apostrofos += linha.count('\'');
        if (apostrofos % 2 == 0) {
            ++quantidade;
            aberto = false;
            apostrofos = 0;
        }
    }
    return quantidade;
}
