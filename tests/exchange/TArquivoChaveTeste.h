/*
 * Builds the lines of an identification-key return file from plain fields and encodes them for
 * loading. Linhas writes a 500-column header, then a record per company and a record per worker.
 * Each record repeats the responsible party and ends with its sequence number. Tests fill the
 * public fields, call Linhas, overwrite single fields with Put or Num, and pass the result to
 * Bytes.
 */
#pragma once

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <vector>

// An identification-key occurrence file typed field by field from the record tables as the bank
// documents them (positions written here as numbers, never taken from the program's layout):
// the header "00", per company a "10" and per worker movement a "40", each line numbered in
// positions 496-500. A movement with a key was accepted; one without carries the bank's
// message. Tests then break one field of the valid file.
class TArquivoChaveTeste {
public:
    struct TTrabalhador {
        qint64 pis = 0;
        QString nome;
        QDate admissao{2001, 3, 1};
        int categoria = 1;
        QString chave; // empty: rejected
        QString mensagem;
    };
    struct TEmpresa {
        qint64 inscricao = 0;
        QString nome;
        qint64 identificadorGuia = 0;
        std::vector<TTrabalhador> trabalhadores;
    };

    // Written at positions 3-17 of every record by Responsavel, after the party type "1" at
    // position 3.
    qint64 responsavel = 11222333000181LL;
    QString nomeResponsavel = QStringLiteral("ESCRITORIO CONTABIL CENTRAL LT");
    QString identificacao = QStringLiteral("20050601102030000042");
    int estado = 1;
    // The header's message, long enough to go on into its second part.
    QString mensagem = QStringLiteral("ARQUIVO PROCESSADO. ") + QString(240, QLatin1Char('.')) +
                       QStringLiteral(" MOTIVO: CONTINUA NA SEGUNDA PARTE");
    std::vector<TEmpresa> empresas;

    // Sequence numbers start at 1 in the header and go up by one with every record in output
    // order.
    QStringList Linhas() const {
        QStringList linhas;
        int sequencia = 0;
        QString h = Vazia("00");
        Responsavel(h);
        Put(h, 18, nomeResponsavel.left(30));
        Put(h, 48, identificacao.leftJustified(20, QLatin1Char(' ')));
        Put(h, 68, "1");
        Num(h, 150, 1, estado);
        Put(h, 151, "0000");
        // Padded or cut to exactly 341 characters, so the message fills positions 155-495 and
        // stops before the sequence field at 496.
        Put(h, 155, mensagem.leftJustified(341, QLatin1Char(' ')).left(341));
        Fechar(h, ++sequencia);
        linhas << h;
        for (const TEmpresa& empresa : empresas) {
            QString e = Vazia("10");
            Responsavel(e);
            Put(e, 18, "1");
            Num(e, 19, 14, empresa.inscricao);
            Put(e, 33, empresa.nome.left(40));
            Num(e, 73, 14, empresa.inscricao);
            Num(e, 87, 17, empresa.identificadorGuia);
            Put(e, 151, "0000");
            Put(e, 155, "EMPRESA PROCESSADA");
            Fechar(e, ++sequencia);
            linhas << e;
            for (const TTrabalhador& t : empresa.trabalhadores) {
                QString w = Vazia("40");
                Responsavel(w);
                Put(w, 18, "1");
                Num(w, 19, 14, empresa.inscricao);
                Num(w, 33, 11, t.pis);
                Put(w, 44, QLocale::c().toString(t.admissao, QStringLiteral("yyyyMMdd")));
                Num(w, 52, 2, t.categoria);
                Put(w, 54, t.nome.left(40));
                // Only the PIS's last five digits are kept, zero-filled to eleven. For example
                // 10000000016 % 100000 = 16 gives "00000000016".
                Num(w, 94, 11, t.pis % 100000);
                Put(w, 105, "I1");
                Put(w, 107, "20050603");
                Put(w, 115, "01");
                Put(w, 118, "N");
                Put(w, 119, t.chave.left(23));
                // The validity date is written only with a key. A rejected movement gets eight
                // blanks.
                Put(w, 142, t.chave.isEmpty() ? "        " : "20050930");
                Put(w, 151, "DB");
                // Return code 0123 marks a movement without a key and 0000 one with a key.
                Put(w, 153, t.chave.isEmpty() ? "0123" : "0000");
                // Cut to 339 characters, so the message ends at position 495.
                Put(w, 157, t.mensagem.left(339));
                Fechar(w, ++sequencia);
                linhas << w;
            }
        }
        return linhas;
    }

    // Each line is encoded as Windows-1252 and followed by CRLF, including the last one.
    static QByteArray Bytes(const QStringList& linhas) {
        QStringEncoder codificador("windows-1252");
        QByteArray bytes;
        for (const QString& linha : linhas)
            bytes += codificador.encode(linha) + "\r\n";
        return bytes;
    }
    static void Put(QString& linha, int posicao, const QString& texto) {
        // Overwrites the same number of characters, so the line keeps its length while the text
        // fits inside it.
        linha.replace(posicao - 1, texto.size(), texto);
    }
    static void Put(QString& linha, int posicao, const char* texto) { Put(linha, posicao, QString::fromUtf8(texto)); }
    static void Num(QString& linha, int posicao, int tamanho, qint64 valor) {
        // Zero-fills to at least tamanho digits. A wider value is not cut, so it would overwrite
        // the next field.
        Put(linha, posicao, QStringLiteral("%1").arg(valor, tamanho, 10, QLatin1Char('0')));
    }

private:
    static QString Vazia(const char* tipo) {
        // Every record starts as 500 spaces with its two-character type at positions 1-2.
        QString linha(500, QLatin1Char(' '));
        Put(linha, 1, tipo);
        return linha;
    }
    void Responsavel(QString& linha) const {
        Put(linha, 3, "1");
        Num(linha, 4, 14, responsavel);
    }
    // The sequence number takes the last five columns, 496-500.
    static void Fechar(QString& linha, int sequencia) { Num(linha, 496, 5, sequencia); }
};
