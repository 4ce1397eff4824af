#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// The bank's answer to a balance request, as a bank simulator gives it: the balance file. The
// header names the request's responsible party; each employer of the request gets a record "1"
// (its bank number is its inscription; credit and accounting dates the file's date; account
// situation 0), one account "2" per requested worker and its totals "8"; the trailer counts and
// sums everything. The accounts follow the workers' order in the request, three by three:
// - the first of each three is found: PIS situation 1, the worker's name as the bank holds it;
// - the second is found with PIS situation 2 under a name the register does not hold (a
//   registration change for the user to decide);
// - the third is not found at the bank: account situation 3, no number, name or balance.
// A found account's balance is deterministic: 1000.00 plus the PIS's last five digits in cents;
// its latest competence is the month before the file's date.
class TRespostaSaldo {
public:
    void DefinirDataGravacao(const QDate& data) { m_DataGravacao = data; }

    // The answer's lines (160 characters each) for the request's lines (67 characters).
    QStringList Responder(const QStringList& solicitacao) const;
    // The answer's bytes (Windows-1252, lines ended by CR LF) for the request's bytes.
    QByteArray Responder(const QByteArray& solicitacao) const;

    // The names a found account carries at the bank, by its position in the three.
    static QString NomeBanco(int posicao);

private:
    QDate m_DataGravacao{2005, 6, 1};
};
