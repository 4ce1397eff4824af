/*
 * Sets one key in the raw bytes of a configuration file. ComValor scans the lines and keeps every
 * other line byte for byte. It puts the new line in place of the first matching line and drops
 * later duplicates, or appends the line when there is no match. Gravar reads the file, calls
 * ComValor and writes the result through QSaveFile only when the bytes would change.
 */
#include "TGravacaoConfiguracao.h"

#include <QFile>
#include <QList>
#include <QSaveFile>

namespace {
// The line (without its line end) sets that key.
bool LinhaDaChave(const QByteArray& linha, const QByteArray& chave) {
    // After trimming, the key must equal the text before the first '=' byte for byte, case
    // included; a line with no '=' never matches.
    const qsizetype igual = linha.indexOf('=');
    return igual >= 0 && linha.left(igual).trimmed() == chave;
}
} // namespace

QByteArray TGravacaoConfiguracao::ComValor(const QByteArray& conteudo, const QString& chave,
                                           const QString& valor) {
    const QByteArray chaveBytes = chave.toUtf8();
    // A file with any CR LF gets CR LF for an added line; an empty file gets LF.
    const QByteArray fimLinha =
        conteudo.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    const QByteArray nova = chaveBytes + '=' + valor.toUtf8();

    QByteArray resultado;
    resultado.reserve(conteudo.size() + nova.size() + 2);
    bool escrita = false;
    qsizetype inicio = 0;
    while (inicio < conteudo.size()) {
        qsizetype fim = conteudo.indexOf('\n', inicio);
        fim = fim < 0 ? conteudo.size() : fim + 1;
        const QByteArray linha = conteudo.mid(inicio, fim - inicio);
        QByteArray texto = linha;
        // Only the line's body is compared. Its own line end is copied back after the new value,
        // so a CR LF line stays CR LF.
        while (texto.endsWith('\n') || texto.endsWith('\r'))
            texto.chop(1);
        if (!LinhaDaChave(texto, chaveBytes)) {
            resultado += linha;
        } else if (!escrita) {
            resultado += nova + linha.mid(texto.size());
            escrita = true;
        }
        inicio = fim;
    }
    if (!escrita) {
        // A last line without a line end gets one before the appended setting, so "A=1" with key B
        // and value 2 gives "A=1\nB=2\n".
        if (!resultado.isEmpty() && !resultado.endsWith('\n'))
            resultado += fimLinha;
        resultado += nova + fimLinha;
    }
    return resultado;
}

bool TGravacaoConfiguracao::Gravar(const QString& arquivo, const QString& chave, const QString& valor) {
    QByteArray conteudo;
    QFile entrada(arquivo);
    if (entrada.exists()) {
        if (!entrada.open(QIODevice::ReadOnly))
            return false;
        conteudo = entrada.readAll();
        entrada.close();
    }
    const QByteArray novo = ComValor(conteudo, chave, valor);
    // An existing file whose bytes would not change is not rewritten; a missing file is always
    // created, because the result then holds at least the new line.
    if (entrada.exists() && novo == conteudo)
        return true;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly))
        return false;
    saida.write(novo);
    return saida.commit();
}
