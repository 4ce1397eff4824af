/*
 * Builds a processed-guides file whose totals agree with its detail records, then encodes it as
 * Windows-1252 lines ending in CRLF. Linhas writes each employer's records, adds the worker
 * amounts into per-employer totals, folds those into file totals, and numbers all lines once at
 * the end. Chave writes the identifying fields shared by records 40 and 42, which is how a 42 is
 * tied to its bond. Tests change fields before calling Linhas, so the totals follow, or overwrite
 * one field afterwards, so the file breaks.
 */
#pragma once

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <array>
#include <vector>

// A processed-guides file typed field by field from the record layout as the bank documents
// it (the positions are written here as numbers, not taken from the program's layout, so a
// wrong position in the program shows): one header, then per employer a record 10, per
// worker a 40 and a 42, the employer's 80, and the file's 90, every total and count summed from
// what was typed. Tests then break one field of the valid file.
class TArquivoGuiaTeste {
public:
    struct TTrabalhador {
        qint64 pis = 0;
        QDate admissao{2001, 3, 1};
        int categoria = 1;
        QString nome;
        // Remunerations of the month before, of the termination month, notice, and the balance,
        // in hundredths.
        qint64 remuneracaoAnterior = 123456;
        qint64 remuneracaoRescisao = 50000;
        qint64 aviso = 0;
        qint64 saldo = 113876;
        // The twenty amounts of the record 42 in hundredths.
        std::array<qint64, 20> valores{9876, 0, 0, 617, 0, 4000, 0, 0, 250, 0, 0, 0, 0, 0, 0, 45550, 0, 0, 11388, 0};
    };
    struct TEmpresa {
        qint64 inscricao = 0;
        QString nome;
        QString codigoBarras; // 44 digits
        std::vector<TTrabalhador> trabalhadores;
    };

    // Written in the header at positions 62-75 after the party type "1" at 61.
    qint64 responsavel = 11222333000181LL;
    // Dates are written as ddMMyyyy, and an invalid date becomes eight zeros.
    QDate pagamento{2005, 6, 1};
    QDate quitacao{2005, 6, 1};
    QDate processamento{2005, 6, 2};
    std::vector<TEmpresa> empresas;

    QStringList Linhas() const {
        QStringList linhas;
        QString h = Vazia("00");
        Put(h, 54, "1");
        Put(h, 55, "02");
        Put(h, 57, "FGTS");
        Put(h, 61, "1");
        Num(h, 62, 14, responsavel);
        Put(h, 76, "ESCRITORIO CONTABIL CENTRAL LT");
        Put(h, 106, "JOAO DA SILVA");
        Put(h, 126, "SCS QUADRA 2 BLOCO C");
        Put(h, 176, "ASA SUL");
        Put(h, 196, "70302000");
        Put(h, 204, "BRASILIA");
        Put(h, 224, "DF");
        Put(h, 226, "006133224455");
        Put(h, 238, "contato@contabil.com.br");
        // The payment date is the header's only date taken from a field; position 333 always gets
        // zeros.
        Put(h, 305, Data(pagamento));
        Put(h, 333, "00000000");
        Put(h, 341, "202005060110203012300000000042");
        linhas << h;

        std::array<qint64, 7> arquivo{}; // remuneration, deposit, JAM, penalty, contribution, its penalty
        int arquivo40 = 0;
        for (const TEmpresa& empresa : empresas) {
            QString e = Vazia("10");
            Put(e, 3, "1");
            Num(e, 4, 14, empresa.inscricao);
            // 36 zeros fill positions 18-53, between the inscription and the name.
            Put(e, 18, QString(36, QLatin1Char('0')));
            Put(e, 54, empresa.nome);
            Put(e, 94, "AVENIDA GOIAS 1000");
            Put(e, 144, "SETOR CENTRAL");
            Put(e, 164, "74005010");
            Put(e, 172, "GOIANIA");
            Put(e, 192, "GO");
            Put(e, 194, "006232125566");
            Put(e, 206, "1");
            Put(e, 207, "507");
            Put(e, 210, "4120400");
            Put(e, 217, empresa.codigoBarras);
            // The bank code 104 takes positions 261-263 and agency 01234 positions 264-268.
            Put(e, 261, "104");
            Put(e, 264, "01234");
            Put(e, 269, Data(quitacao));
            Put(e, 277, Data(processamento));
            linhas << e;

            std::array<qint64, 7> totais{}; // deposit, JAM, penalty, contribution, its penalty, remuneration, balance
            for (const TTrabalhador& t : empresa.trabalhadores) {
                QString w = Vazia("40");
                Chave(w, empresa.inscricao, t);
                Put(w, 54, t.nome);
                Put(w, 125, "1234567");
                Put(w, 132, "00123");
                Put(w, 137, Data(t.admissao));
                Put(w, 145, "10051980");
                Put(w, 153, "03062005");
                Put(w, 161, "I1");
                Put(w, 163, "00000000");
                Put(w, 171, "1");
                Put(w, 172, "07150 ");
                Put(w, 178, "2");
                Put(w, 179, "07");
                Put(w, 181, "44");
                Put(w, 183, "01 ");
                Put(w, 186, "04052005");
                Put(w, 194, "N");
                Num(w, 195, 15, 0);
                Put(w, 210, "N");
                Num(w, 211, 5, 0);
                Num(w, 216, 15, 0);
                Put(w, 231, "12345678909");
                Put(w, 242, "104");
                Put(w, 245, "1234");
                Put(w, 249, "0000123456789");
                Put(w, 262, "07072005");
                Num(w, 270, 15, t.remuneracaoAnterior);
                Put(w, 285, "07072005");
                Num(w, 293, 15, t.remuneracaoRescisao);
                Put(w, 308, "07072005");
                Num(w, 316, 15, t.aviso);
                Put(w, 331, "13062005");
                Num(w, 339, 15, t.saldo);
                linhas << w;
                QString v = Vazia("42");
                Chave(v, empresa.inscricao, t);
                for (int i = 0; i < 20; ++i) {
                    // The twenty amounts are 13 wide from position 54, so amount i starts at 54 +
                    // 13·i.
                    Num(v, 54 + 13 * i, 13, t.valores[static_cast<size_t>(i)]);
                    // Amounts are grouped by index mod 5. For a default worker, group 0 is amounts
                    // 0, 5, 10 and 15: 9876 + 4000 + 0 + 45550 = 59426, and group 3 is 617 + 250 +
                    // 0 + 11388 = 12255.
                    totais[static_cast<size_t>(i % 5)] += t.valores[static_cast<size_t>(i)];
                }
                linhas << v;
                // The remuneration total adds previous, termination and notice. For a default
                // worker that is 123456 + 50000 + 0 = 173456.
                totais[5] += t.remuneracaoAnterior + t.remuneracaoRescisao + t.aviso;
                totais[6] += t.saldo;
            }
            const int n = static_cast<int>(empresa.trabalhadores.size());
            QString f = Vazia("80");
            Put(f, 3, "1");
            Num(f, 4, 14, empresa.inscricao);
            Put(f, 18, QString(36, QLatin1Char('9')));
            // Seven totals, each 15 wide, fill positions 54-158 in the order of the totais array.
            for (int i = 0; i < 7; ++i)
                Num(f, 54 + 15 * i, 15, totais[static_cast<size_t>(i)]);
            // The counts of records 40 and 42 are both the worker count n, and the other five
            // counts are zero. Each count is 6 wide from position 159.
            const int contagens[7] = {n, n, 0, 0, 0, 0, 0};
            for (int i = 0; i < 7; ++i)
                Num(f, 159 + 6 * i, 6, contagens[i]);
            linhas << f;
            // The file total puts remuneration first and then the five amount groups. The
            // employer's balance total is not carried into it.
            arquivo[0] += totais[5];
            for (int i = 0; i < 5; ++i)
                arquivo[static_cast<size_t>(i + 1)] += totais[static_cast<size_t>(i)];
            arquivo40 += n;
        }
        QString t = Vazia("90");
        // 51 nines fill positions 3-53 of the file total.
        Put(t, 3, QString(51, QLatin1Char('9')));
        // The file totals have different widths: 17 for remuneration, 16 for deposits, then 15
        // each.
        Num(t, 54, 17, arquivo[0]);
        Num(t, 71, 16, arquivo[1]);
        Num(t, 87, 15, arquivo[2]);
        Num(t, 102, 15, arquivo[3]);
        Num(t, 117, 15, arquivo[4]);
        Num(t, 132, 15, arquivo[5]);
        const int contagens[7] = {arquivo40, arquivo40, 0, 0, 0, 0, 0};
        for (int i = 0; i < 7; ++i)
            Num(t, 147 + 6 * i, 6, contagens[i]);
        linhas << t;
        // Numbered after every record exists, so the header is 1 and the file total is the last
        // line's number, 6 wide in positions 495-500.
        for (int i = 0; i < linhas.size(); ++i)
            Num(linhas[i], 495, 6, i + 1);
        return linhas;
    }

    static QByteArray Bytes(const QStringList& linhas) {
        QStringEncoder codificador("windows-1252");
        QByteArray bytes;
        for (const QString& linha : linhas)
            bytes += codificador.encode(linha) + "\r\n";
        return bytes;
    }

    // Writes a text over a line from a 1-based position.
    static void Put(QString& linha, int posicao, const QString& texto) {
        linha.replace(posicao - 1, texto.size(), texto);
    }
    static void Put(QString& linha, int posicao, const char* texto) { Put(linha, posicao, QString::fromUtf8(texto)); }
    static void Num(QString& linha, int posicao, int tamanho, qint64 valor) {
        Put(linha, posicao, QStringLiteral("%1").arg(valor, tamanho, 10, QLatin1Char('0')));
    }

private:
    static QString Vazia(const char* tipo) {
        QString linha(500, QLatin1Char(' '));
        Put(linha, 1, tipo);
        return linha;
    }
    static QString Data(const QDate& data) {
        return data.isValid() ? QLocale::c().toString(data, QStringLiteral("ddMMyyyy")) : QStringLiteral("00000000");
    }
    // Writes positions 3-53: party type 1, employer inscription, a "0" and fourteen zeros, the PIS
    // at 33-43, the admission date at 44-51 and the category at 52-53.
    static void Chave(QString& linha, qint64 inscricao, const TTrabalhador& t) {
        Put(linha, 3, "1");
        Num(linha, 4, 14, inscricao);
        Put(linha, 18, "0");
        Num(linha, 19, 14, 0);
        Num(linha, 33, 11, t.pis);
        Put(linha, 44, Data(t.admissao));
        Num(linha, 52, 2, t.categoria);
    }
};
