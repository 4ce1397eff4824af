#pragma once

#include "TArqGuia.h"
#include "TChaveVinculo.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TArvore;
class TProtocolo;

// The load of a guides file returned by the bank: validated guides (kind 4, letter "V") or
// processed guides (kind 5, letter "P"). Takes the whole file as bytes (from the channel) or
// from a path, decodes it once, checks it (TArqGuia) and, when it is clean, stores in one
// transaction one company guide per record 10 (TGuiaEmpresa), one worker line per record 40
// with its 42 (TGuiaTrabalhador), the processing date of the sent companies with the guide's
// bar code and their protocol stamped as returned and valid, and moves the file's bonds from
// state 2 (sent) to 3 (processed); after the commit the navigation tree, when given, shows
// them processed. Any fault stores nothing: the checks' inconsistencies tell why; a failure
// while storing rolls everything back and records 0442; a cancel rolls back.
//
// A file whose first line is blank from position 91 on is a rejected-resend notice: its lines
// go to the reader installed with DefinirLeitorReenvioRejeitado, whose answer is the load's;
// with none, to TArqReeenvioRejeitado, which records each rejection, and the resend request the
// notice answers (by its file identifier) is stamped as returned ("N" when a guide was refused).
class TArqRetornoGuia : public TArqGuia {
public:
    static constexpr int kValidadas = 4;
    static constexpr int kProcessadas = 5;
    using TLeitorReenvio = std::function<bool(const QStringList& linhas)>;

    // Raises ENegocio "Tipo de Guia não definido." for a kind other than 4 and 5.
    TArqRetornoGuia(TDBUtils* banco, int tipoGuia, TArvore* arvore = nullptr);
    ~TArqRetornoGuia() override;

    int TipoGuia() const { return m_TipoGuia; }
    // "V" for validated guides, "P" for processed ones.
    QString LetraGuia() const;
    void DefinirLeitorReenvioRejeitado(TLeitorReenvio leitor) { m_LeitorReenvio = std::move(leitor); }
    // Keeps a copy of every file loaded (GRAVA_ARQUIVO = "S"): the bytes as received, named
    // "GUIA_PROCESSADO" ("GUIA_VALIDADO" for validated guides) + the moment "yyyyMMddHHmmss" +
    // ".txt", in the scratch folder's sub-folder of that moment (TArquivosGuardados). An empty
    // folder keeps none.
    void DefinirGuarda(const QString& pastaTemp, const QDateTime& momento) {
        m_PastaGuarda = pastaTemp;
        m_MomentoGuarda = momento;
    }
    // Where the last load kept its copy; empty when none was kept.
    const QString& ArquivoGuardado() const { return m_ArquivoGuardado; }

    // The load of a file handed as bytes; true when its guides were stored.
    bool Carregar(const QByteArray& bytes);
    // The load of a file on disk; a file that cannot be read records 0151 and stores nothing.
    bool CarregarArquivo(const QString& caminho);

    // Whether the last load was a rejected-resend notice, and how many rejections it recorded.
    bool ReenvioRejeitado() const { return m_ReenvioRejeitado; }
    int Rejeicoes() const { return m_Rejeicoes; }
    // What the last successful load stored.
    int GuiasGravadas() const { return m_GuiasGravadas; }
    int TrabalhadoresGravados() const { return m_TrabalhadoresGravados; }
    // The bonds of the file that moved from state 2 to 3.
    const std::vector<TChaveVinculo>& VinculosProcessados() const { return m_Processados; }

protected:
    void Limpar() override;

private:
    bool Executar();
    bool Gravar();
    // Moves one bond of a record 40 from 2 to 3; raises EBancoDados on a failure.
    void ProcessarVinculo(const QString& linhaTrabalhador);
    void MostrarNaArvore();
    bool CarregarReenvioRejeitado(const QStringList& linhas);
    // The path of the copy to keep; empty when none is asked for or its folder cannot be made.
    QString CaminhoGuarda();

    int m_TipoGuia;
    TArvore* m_Arvore;
    TLeitorReenvio m_LeitorReenvio;
    std::unique_ptr<TProtocolo> m_Protocolo;
    int m_GuiasGravadas = 0;
    int m_TrabalhadoresGravados = 0;
    std::vector<TChaveVinculo> m_Processados;
    QString m_PastaGuarda;
    QDateTime m_MomentoGuarda;
    QString m_ArquivoGuardado;
    bool m_ReenvioRejeitado = false;
    int m_Rejeicoes = 0;
};
