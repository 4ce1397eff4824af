#pragma once

#include "TArquivo.h"
#include "TContextoLinha.h"
#include "TProgressoTarefa.h"
#include "TTotaisRescisorio.h"

#include <QSet>
#include <QString>
#include <span>
#include <vector>

// A guides file returned by the bank (processed or validated guides): the rescission file's
// 500-character records "00", "10", "40", "42", "44" to "46", "80" and "90", completed by the
// bank. Checks it in three steps and records every fault as an inconsistency of file kind 5:
// - the structure (stops at its first fault): text, 500 characters a line (0385), at least
//   four lines opening with "00", "10", "40" and ending with "90" (0385), known record types
//   (0113), the order of the records (0135 at the record that should not follow);
// - the fields of every line: digits (0011), dates (0212), inscriptions and PIS with their
//   check digits, the header's remittance (0131), service (0246), fund (0247), identifier
//   (0451), payment day (0397) and responsible party (0487), fillers (0009, 0010, 0013), a
//   processed guide without settlement or processing date (0212), alimony (0334, 0335), and
//   the employer's and the file's totals and counts (0315 to 0328);
// - the consistency: an employer repeated (0386), a record of another employer or bond (0349),
//   a bond repeated within its employer (0359).
class TArqGuia : public TArquivo {
public:
    static constexpr int kTipoArquivo = 5;
    static constexpr int kTamanhoLinha = 500;

    explicit TArqGuia(TDBUtils* banco = nullptr);
    ~TArqGuia() override;

    // The task's progress and cancel flag; without one, none.
    void DefinirProgresso(TProgressoTarefa* progresso) { m_Progresso = progresso; }
    // Whether the last run stopped because it was cancelled.
    bool Cancelado() const { return m_Cancelado; }

    // The checks of the lines held, recording each fault; true when there was none. With
    // `processado` a company guide must carry its settlement and processing dates.
    bool Validar(bool processado);

    // One entry per line, filled by the structure check: what an inconsistency of the line
    // names (record, employer, worker) and the lines of its "10" and "40" (-1: none).
    const std::vector<TContextoLinha>& Indice() const { return m_Indice; }

protected:
    void Limpar() override;
    bool Continuar();
    TProgressoTarefa& Progresso() { return m_Progresso != nullptr ? *m_Progresso : m_ProgressoNulo; }
    // Records at the line (0-based; -1 the file as a whole) with the line's context.
    void Registrar(int indice, int mensagem, const QString& conteudo);

private:
    bool VerificarEstrutura();
    void Indexar();
    void LayoutFora(int total);
    void VerificarLinhas(bool processado);
    void VerificarConsistencia();

    bool Numerico(int indice, const TCampoArquivo& campo, const char* rotulo);
    // A date field: false with 0212 when it holds anything but digits or blanks.
    bool DataLegivel(int indice, const TCampoArquivo& campo, const char* rotulo);
    void Branco(int indice, const TCampoArquivo& campo);
    void VerificarInscricao(int indice, const TCampoArquivo& tipo, const TCampoArquivo& inscricao);
    void VerificarCabecalho(int indice, bool processado);
    void VerificarEmpresa(int indice, bool processado);
    void VerificarTrabalhador(int indice);
    void VerificarValores(int indice);
    void VerificarComplemento(int indice);
    void VerificarTotaisEmpresa(int indice);
    void VerificarTotaisArquivo(int indice);
    // A trailer's field against what the reader added up, with the message of a difference.
    struct TTotalEsperado {
        TCampoArquivo campo;
        qint64 esperado;
        int mensagem;
    };
    // Each field must read as digits (else the rotulo's inconsistency); when `comparar`, one that
    // differs from what was added up records its message.
    void CompararTotais(int indice, std::span<const TTotalEsperado> totais, const char* rotulo,
                        bool comparar);
    // An amount field in hundredths; clears the totals' legibility when it is not digits.
    qint64 Centavos(int indice, const TCampoArquivo& campo, bool& legivel);

    TProgressoTarefa m_ProgressoNulo;
    TProgressoTarefa* m_Progresso = nullptr;
    bool m_Cancelado = false;
    bool m_Valido = true;
    std::vector<TContextoLinha> m_Indice;
    // The sums and counts of the current employer and of the file, and whether every amount
    // they add read as digits (a total is compared only then).
    TTotaisRescisorio m_TotaisEmpresa;
    TTotaisRescisorio m_TotaisArquivo;
    bool m_EmpresaLegivel = true;
    bool m_ArquivoLegivel = true;
};
