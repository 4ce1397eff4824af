/*
 * Checks a guides file of fixed-width lines in three passes run by Validar. The structure pass
 * indexes every line and stops at its first fault. The field pass checks each record by its type
 * and adds the amounts and record counts of the current employer and of the whole file. The
 * consistency pass compares the employer and bond keys held in the index. Indexar fills m_Indice
 * with one context per line; Registrar attaches that context to each line's fault and clears
 * m_Valido, so line faults are recorded only after Indexar has run. The employer sums restart at
 * each "10" and are compared at its "80"; the file sums are compared at "90".
 */
#include "TArqGuia.h"

#include "EBancoDados.h"
#include "TConsultasSistema.h"
#include "TJanelaProrata.h"
#include "TLayoutRescisorio.h"
#include "TLeituraFolha.h"
#include "TResponsavel.h"
#include "TTrabalhador.h"
#include "TValidacao.h"

namespace {

using L = TLayoutRescisorio;
using K = TLayoutRescisorio::ChaveTrabalhador;

// Record types that make up a worker block: the "40" and the records allowed to follow it. Indexar
// reads the worker key from each of them.
bool Trabalhista(const QString& registro) {
    return registro == u"40" || registro == u"42" || registro == u"44" || registro == u"45" ||
           registro == u"46";
}

// Every record type the structure pass accepts; any other type stops the check with 113 at its
// line.
bool Conhecido(const QString& registro) {
    return registro == u"00" || registro == u"10" || registro == u"80" || registro == u"90" ||
           Trabalhista(registro);
}

// The balance complement types; VerificarComplemento counts each of them but adds none of their
// amounts.
bool Complemento(const QString& registro) {
    return registro == u"44" || registro == u"45" || registro == u"46";
}

// Whether a record may follow another.
bool SeguePermitido(const QString& anterior, const QString& registro) {
    // "00" may never appear again and nothing may follow "90". A "10" must be followed by "40",
    // and a "40" by "42", so every bond opens with "40" then "42". After "80" only a new "10" or
    // the "90" may come, so "90" can only follow an "80". For example, "10" then "42" gives false.
    if (registro == u"00" || anterior == u"90")
        return false;
    if (anterior == u"00")
        return registro == u"10";
    if (anterior == u"10")
        return registro == u"40";
    if (anterior == u"40")
        return registro == u"42";
    if (anterior == u"80")
        return registro == u"10" || registro == u"90";
    // "42", "44", "45", "46".
    return registro == u"10" || registro == u"40" || Complemento(registro) || registro == u"80";
}

// Fields that span two fields of the layout, and the header's fields the reader names.
constexpr TCampoArquivo kTelefoneCabecalho{226, 12, 'N', ""};
constexpr TCampoArquivo kTelefoneEmpresa{194, 12, 'N', ""};
constexpr TCampoArquivo kFinalEmpresa{285, 210, 'A', ""};

// A balance complement's pair i (0 to 20): the competence "yyyymm" and its amount.
constexpr TCampoArquivo Competencia(int par) {
    // Pair 0 starts at kPrimeiraPosicao and each pair is kTamanhoGrupo characters wide. The
    // 15-digit amount starts 6 characters after its competence, so pair 2 has its amount at
    // kPrimeiraPosicao + 2 * kTamanhoGrupo + 6.
    return {L::Complemento::kPrimeiraPosicao + par * L::Complemento::kTamanhoGrupo, 6, 'N', ""};
}
constexpr TCampoArquivo ValorCompetencia(int par) {
    return {L::Complemento::kPrimeiraPosicao + par * L::Complemento::kTamanhoGrupo + 6, 15, 'N', ""};
}

// The amounts of a record 42 that add to each total: the deposit, JAM, penalty, contribution
// and penalty on the contribution of the four parts.
constexpr int kPartes = 4;
// VerificarValores reads kPartes * kValoresPorParte = 20 amounts, indexed 0 to 19.
constexpr int kValoresPorParte = 5;

// Builds the content of an inconsistency: the field's label followed by the raw value it held.
QString Rotulo(const char* rotulo, const QString& valor) {
    return QString::fromUtf8(rotulo) + valor;
}

} // namespace

TArqGuia::TArqGuia(TDBUtils* banco) : TArquivo(banco) {}

TArqGuia::~TArqGuia() = default;

// Calls the base class first, then restores every flag, the index and both sets of totals. This is
// the only place the file totals are reset.
void TArqGuia::Limpar() {
    TArquivo::Limpar();
    m_Cancelado = false;
    m_Valido = true;
    m_Indice.clear();
    m_TotaisEmpresa = {};
    m_TotaisArquivo = {};
    m_EmpresaLegivel = true;
    m_ArquivoLegivel = true;
}

// The cancel flag latches: once set, it stays set until Limpar, so each later check also stops.
bool TArqGuia::Continuar() {
    if (Progresso().Cancelado())
        m_Cancelado = true;
    return !m_Cancelado;
}

void TArqGuia::Registrar(int indice, int mensagem, const QString& conteudo) {
    m_Valido = false;
    // Passes indice + 1 as the 1-based line number, so -1 (the file as a whole) becomes 0.
    RegistrarInconsistencia(TContextoLinha::Dados(m_Indice, indice, conteudo), mensagem, indice + 1);
}

bool TArqGuia::Validar(bool processado) {
    // m_Valido is reset here and cleared by any Registrar. A structure fault returns before any
    // field is read.
    m_Valido = true;
    Progresso().DefinirMaximo(static_cast<int>(3 * Linhas().size()));
    Progresso().MarcarEtapa(1);
    if (!VerificarEstrutura())
        return false;
    Progresso().MarcarEtapa(5);
    Progresso().MarcarEtapa(2);
    {
        // The consistency pass runs only after the field pass has finished every line; a
        // cancellation part-way skips it.
        VerificarLinhas(processado);
        if (m_Cancelado)
            return false;
        VerificarConsistencia();
    }
    Progresso().MarcarEtapa(6);
    return m_Valido && !m_Cancelado;
}

// ---- Structure ---------------------------------------------------------------------------

void TArqGuia::Indexar() {
    const QStringList& linhas = Linhas();
    m_Indice.assign(static_cast<size_t>(linhas.size()), {});
    // Lines of the latest "10" and "40"; -1 until one has been seen.
    int empresa = -1;
    int trabalhador = -1;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        TContextoLinha& entrada = m_Indice[static_cast<size_t>(i)];
        entrada.registro = Campo(linha, L::TipoRegistro);
        if (entrada.registro == u"00") {
            entrada.tipoInscricao = Campo(linha, L::Cabecalho::TipoInscricao);
            entrada.inscricao = Campo(linha, L::Cabecalho::Inscricao);
            entrada.nome = Campo(linha, L::Cabecalho::RazaoSocial).trimmed();
        } else if (entrada.registro == u"10" || entrada.registro == u"80") {
            entrada.tipoInscricao = Campo(linha, L::Empresa::TipoInscricao);
            entrada.inscricao = Campo(linha, L::Empresa::Inscricao);
            if (entrada.registro == u"10") {
                entrada.nome = Campo(linha, L::Empresa::RazaoSocial).trimmed();
                empresa = i;
                // A new employer drops the current worker, so a worker record never points to a
                // "40" of the previous employer.
                trabalhador = -1;
            }
        } else if (Trabalhista(entrada.registro)) {
            entrada.tipoInscricao = Campo(linha, K::TipoInscricao);
            entrada.inscricao = Campo(linha, K::Inscricao);
            entrada.pis = Campo(linha, K::PIS);
            entrada.categoria = Campo(linha, K::Categoria);
            entrada.admissao = Campo(linha, K::DataAdmissao);
            if (entrada.registro == u"40") {
                entrada.nome = Campo(linha, L::Trabalhador::Nome).trimmed();
                trabalhador = i;
            }
        }
        const bool daEmpresa = entrada.registro != u"00" && entrada.registro != u"90";
        entrada.linhaEmpresa = daEmpresa ? empresa : -1;
        entrada.linhaTrabalhador = Trabalhista(entrada.registro) ? trabalhador : -1;
    }
}

bool TArqGuia::VerificarEstrutura() {
    const QStringList& linhas = Linhas();
    const int total = static_cast<int>(linhas.size());
    // The binary check runs before Indexar, so its fault is recorded for the file as a whole.
    if (Binario()) {
        Registrar(-1, 385, QStringLiteral("Arquivo binário, não é um arquivo de guias"));
        return false;
    }
    // The index is built before the length check so that a line with the wrong length is recorded
    // with its record and keys.
    Indexar();
    // The first fault ends the check: after a broken structure nothing further says more.
    for (int i = 0; i < total; ++i) {
        if (!Continuar())
            return false;
        Progresso().Avancar(false);
        // Every line must be exactly kTamanhoLinha characters; the first line that is not stops
        // the check.
        if (linhas.at(i).size() != kTamanhoLinha) {
            Registrar(i, 385, QStringLiteral("Linha com %1 caracteres").arg(linhas.at(i).size()));
            return false;
        }
    }
    const auto tipo = [&](int i) { return m_Indice[static_cast<size_t>(i)].registro; };
    // With fewer than four lines, tipo(2) and tipo(total - 1) could overlap or fall outside the
    // file, so the count is tested first.
    if (total < 4 || tipo(0) != u"00" || tipo(1) != u"10" || tipo(2) != u"40" || tipo(total - 1) != u"90") {
        LayoutFora(total);
        return false;
    }
    for (int i = 1; i < total; ++i) {
        const QString registro = tipo(i);
        if (!Conhecido(registro)) {
            Registrar(i, 113, registro);
            return false;
        }
        if (!SeguePermitido(tipo(i - 1), registro)) {
            Registrar(i, 135, QStringLiteral("Registro %1 após o registro %2").arg(registro, tipo(i - 1)));
            // An order fault also sets the result message 0385, as LayoutFora does.
            DefinirMensagemResultado(QStringLiteral("0385"));
            return false;
        }
    }
    return true;
}

// The file does not open with "00", "10", "40" or does not end with "90": the first line out of
// place is named with its record type.
void TArqGuia::LayoutFora(int total) {
    DefinirMensagemResultado(QStringLiteral("0385"));
    if (total < 4) {
        Registrar(-1, 385, QStringLiteral("Arquivo com %1 linha(s); são necessárias ao menos 4").arg(total));
        return;
    }
    const QString esperados[3] = {QStringLiteral("00"), QStringLiteral("10"), QStringLiteral("40")};
    int linha = total - 1;
    QString esperado = QStringLiteral("90");
    for (int i = 0; i < 3; ++i) {
        if (m_Indice[static_cast<size_t>(i)].registro != esperados[i]) {
            linha = i;
            esperado = esperados[i];
            break;
        }
    }
    Registrar(linha, 385,
              QStringLiteral("Registro %1 na linha %2; esperado o registro %3")
                  .arg(m_Indice[static_cast<size_t>(linha)].registro)
                  .arg(linha + 1)
                  .arg(esperado));
}

// ---- Fields ------------------------------------------------------------------------------

bool TArqGuia::Numerico(int indice, const TCampoArquivo& campo, const char* rotulo) {
    const QString valor = Campo(Linhas().at(indice), campo);
    // The field must fill its full width with digits, so blanks, signs or spaces fail with 11 and
    // the raw value.
    if (valor.size() == campo.tamanho && TValidacao::SoDigitos(valor))
        return true;
    Registrar(indice, 11, Rotulo(rotulo, valor));
    return false;
}

bool TArqGuia::DataLegivel(int indice, const TCampoArquivo& campo, const char* rotulo) {
    const QString valor = Campo(Linhas().at(indice), campo);
    // Blanks pass, so true only means the field is readable, not that it holds a real date.
    // Callers that need a date test it again with TDataHora::EhData.
    if (TValidacao::EmBranco(valor) || TValidacao::SoDigitos(valor))
        return true;
    Registrar(indice, 212, Rotulo(rotulo, valor));
    return false;
}

void TArqGuia::Branco(int indice, const TCampoArquivo& campo) {
    const QString valor = Campo(Linhas().at(indice), campo);
    // Any character other than blanks records 9 with the trimmed content.
    if (!TValidacao::EmBranco(valor))
        Registrar(indice, 9, valor.trimmed());
}

void TArqGuia::VerificarInscricao(int indice, const TCampoArquivo& tipo, const TCampoArquivo& inscricao) {
    const QString& linha = Linhas().at(indice);
    // tipoLido stays 0 when the type is not digits, and then no check-digit test is made on the
    // inscription.
    int tipoLido = 0;
    if (Numerico(indice, tipo, "Tipo Inscrição: ")) {
        tipoLido = Campo(linha, tipo).toInt();
        if (tipoLido != 1 && tipoLido != 2)
            Registrar(indice, 129, Rotulo("Tipo Inscrição: ", Campo(linha, tipo)));
    }
    if (!Numerico(indice, inscricao, "Inscrição: "))
        return;
    const qint64 numero = Campo(linha, inscricao).toLongLong();
    // Type 1 is tested as a CNPJ (message 21) and type 2 as a CEI (message 18). Any other type was
    // already recorded as 129 and gets no check-digit test.
    if (tipoLido == 1 && !TValidacao::ValidarCNPJ(numero))
        Registrar(indice, 21, Rotulo("Inscrição: ", Campo(linha, inscricao)));
    else if (tipoLido == 2 && !TValidacao::ValidarCEI(numero))
        Registrar(indice, 18, Rotulo("Inscrição: ", Campo(linha, inscricao)));
}

qint64 TArqGuia::Centavos(int indice, const TCampoArquivo& campo, bool& legivel) {
    // An unreadable amount adds 0 and clears legivel. legivel is never set back to true, so one
    // flag shared across several calls shows whether any of them failed.
    if (!Numerico(indice, campo, "Valor: ")) {
        legivel = false;
        return 0;
    }
    return Campo(Linhas().at(indice), campo).toLongLong();
}

void TArqGuia::VerificarLinhas(bool processado) {
    const int total = static_cast<int>(Linhas().size());
    for (int i = 0; i < total; ++i) {
        if (!Continuar())
            return;
        Progresso().Avancar(false);
        const QString& registro = m_Indice[static_cast<size_t>(i)].registro;
        if (registro == u"00")
            VerificarCabecalho(i, processado);
        else if (registro == u"10")
            VerificarEmpresa(i, processado);
        else if (registro == u"40")
            VerificarTrabalhador(i);
        else if (registro == u"42")
            VerificarValores(i);
        else if (Complemento(registro))
            VerificarComplemento(i);
        else if (registro == u"80")
            VerificarTotaisEmpresa(i);
        else if (registro == u"90")
            VerificarTotaisArquivo(i);
        // Every line's sequence counter must be digits, whatever its record type; its value is not
        // compared.
        Numerico(i, L::Contador, "Número Sequêncial: ");
    }
}

void TArqGuia::VerificarCabecalho(int i, bool processado) {
    using C = L::Cabecalho;
    const QString& linha = Linhas().at(i);
    // The remittance type must be 1 and the service code 2, each tested only when it reads as
    // digits. The fund field must read "FGTS" in any case.
    if (Numerico(i, C::TipoRemessa, "Tipo Remessa: ") && Campo(linha, C::TipoRemessa).toInt() != 1)
        Registrar(i, 131, Rotulo("Tipo Remessa: ", Campo(linha, C::TipoRemessa)));
    if (Numerico(i, C::CodigoServico, "Código de Serviço: ") && Campo(linha, C::CodigoServico).toInt() != 2)
        Registrar(i, 246, Rotulo("Código de Serviço: ", Campo(linha, C::CodigoServico)));
    if (Campo(linha, C::Fgts).toUpper() != u"FGTS")
        Registrar(i, 247, Campo(linha, C::Fgts));
    VerificarInscricao(i, C::TipoInscricao, C::Inscricao);
    Numerico(i, C::CEP, "CEP: ");
    Numerico(i, kTelefoneCabecalho, "Telefone: ");
    const QString identificador = Campo(linha, C::Identificador);
    // A blank identifier, or one that is only zeros once trimmed, records 451.
    if (TValidacao::EmBranco(identificador) ||
        TValidacao::TodosZeros(identificador.trimmed(), static_cast<int>(identificador.trimmed().size())))
        Registrar(i, 451, identificador.trimmed());
    // Only a file that has not been processed has its validation date checked.
    if (!processado)
        DataLegivel(i, C::DataValidacao, "Data Validação: ");

    // The file must be the registered responsible party's.
    TResponsavel responsavel(&Banco());
    const bool registrado = responsavel.ConsultarResponsavel();
    const QString tipo = Campo(linha, C::TipoInscricao);
    const QString inscricao = Campo(linha, C::Inscricao);
    // The file is tied to the responsible party read from the database. No registered party, a
    // different type or number, or an inscription with non-digits records 487 with type and
    // inscription joined.
    if (!registrado || QString::number(responsavel.TipoInscricao()) != tipo ||
        responsavel.InscricaoNumero() != inscricao.toLongLong() || !TValidacao::SoDigitos(inscricao))
        Registrar(i, 487, tipo + inscricao);

    // An unreadable payment date is already recorded by DataLegivel; a readable value that is not
    // a date records 212 here.
    if (!DataLegivel(i, C::DataPagamento, "Data Pagamento: "))
        return;
    const TDateTime pagamento = TLeituraFolha::Data(linha, C::DataPagamento);
    if (!TDataHora::EhData(pagamento)) {
        Registrar(i, 212, Rotulo("Data Pagamento: ", Campo(linha, C::DataPagamento)));
        return;
    }
    // Inside the prorata window the payment must fall on a business day, else 397. A database
    // failure records 144 instead.
    try {
        const TConsultasSistema consultas(Banco());
        const TDateTime prorata = consultas.DataRecolhimentoProrata();
        if (TJanelaProrata::Contem(prorata, pagamento) && !consultas.DiaUtil(pagamento))
            Registrar(i, 397, Campo(linha, C::DataPagamento));
    } catch (const EBancoDados&) {
        Registrar(i, 144, QString());
    }
}

void TArqGuia::VerificarEmpresa(int i, bool processado) {
    using E = L::Empresa;
    const QString& linha = Linhas().at(i);
    // Each "10" opens a new block: its sums restart here and are compared at its "80".
    m_TotaisEmpresa = {};
    m_EmpresaLegivel = true;
    VerificarInscricao(i, E::TipoInscricao, E::Inscricao);
    if (!TValidacao::TodosZeros(Campo(linha, E::Zeros), E::Zeros.tamanho))
        Registrar(i, 13, Campo(linha, E::Zeros));
    Numerico(i, E::CEP, "CEP: ");
    Numerico(i, kTelefoneEmpresa, "Telefone: ");
    Numerico(i, E::Simples, "Simples: ");
    Numerico(i, E::FPAS, "FPAS: ");
    Numerico(i, E::CNAE, "CNAE: ");
    Numerico(i, E::CodigoBarras, "Código de Barras: ");
    Numerico(i, E::Banco, "Banco: ");
    Numerico(i, E::Agencia, "Agência: ");
    const bool quitacao = DataLegivel(i, E::DataQuitacao, "Data Recolhimento: ");
    const bool processamento = DataLegivel(i, E::DataProcessamento, "Data Processamento: ");
    // In a processed file, settlement and processing dates must be real dates. Each is tested only
    // when readable, so one field never records 212 twice.
    if (processado) {
        if (quitacao && !TDataHora::EhData(TLeituraFolha::Data(linha, E::DataQuitacao)))
            Registrar(i, 212, Rotulo("Data Recolhimento: ", Campo(linha, E::DataQuitacao)));
        if (processamento && !TDataHora::EhData(TLeituraFolha::Data(linha, E::DataProcessamento)))
            Registrar(i, 212, Rotulo("Data Processamento: ", Campo(linha, E::DataProcessamento)));
    }
    Branco(i, kFinalEmpresa);
}

void TArqGuia::VerificarTrabalhador(int i) {
    using T = L::Trabalhador;
    const QString& linha = Linhas().at(i);
    VerificarInscricao(i, K::TipoInscricao, K::Inscricao);
    Numerico(i, K::TipoTomador, "Tipo Inscrição Tomador: ");
    Numerico(i, K::InscricaoTomador, "Inscrição Tomador: ");
    if (Numerico(i, K::PIS, "PIS: ")) {
        TTrabalhador trabalhador(&Banco());
        trabalhador.DefinirPIS(Campo(linha, K::PIS));
        // The message of a bad PIS comes from TTrabalhador's own error code.
        if (!trabalhador.ValidarPIS())
            Registrar(i, trabalhador.CodigoErro().toInt(), Rotulo("PIS: ", Campo(linha, K::PIS)));
    }
    if (DataLegivel(i, K::DataAdmissao, "Data Admissão: ") &&
        !TDataHora::EhData(TLeituraFolha::Data(linha, K::DataAdmissao)))
        Registrar(i, 212, Rotulo("Data Admissão: ", Campo(linha, K::DataAdmissao)));
    Numerico(i, K::Categoria, "Categoria: ");

    Numerico(i, T::CTPS, "Número CTPS: ");
    Numerico(i, T::SerieCTPS, "Serie CTPS: ");
    DataLegivel(i, T::DataOpcao, "Data Opção: ");
    DataLegivel(i, T::DataNascimento, "Data Nascimento: ");
    DataLegivel(i, T::DataMovimentacao, "Data Movimento: ");
    DataLegivel(i, T::DataDissidio, "Data Dissídio: ");
    Numerico(i, T::AvisoPrevio, "Aviso: ");
    Numerico(i, T::Sexo, "Sexo: ");
    Numerico(i, T::GrauInstrucao, "Grau Instrução: ");
    Numerico(i, T::HorasSemanais, "Horas Trabalhadas: ");
    DataLegivel(i, T::DataInicioAviso, "Data Aviso: ");
    Numerico(i, T::ValorDissidio, "Valor Dissídio: ");
    Numerico(i, T::CPF, "CPF: ");
    Numerico(i, T::Banco, "Banco: ");
    Numerico(i, T::Agencia, "Agência: ");
    Numerico(i, T::Conta, "Conta Corrente: ");
    for (const TCampoArquivo& vencimento :
         {T::DataDevidaAnterior, T::DataDevidaRescisao, T::DataDevidaAviso, T::DataDevidaMulta})
        DataLegivel(i, vencimento, "Data Vencimento: ");

    // Alimony: an amount only for "V", a percentage only for "P".
    const QString tipoPensao = Campo(linha, T::TipoPensao).toUpper();
    // A nonzero alimony amount with type "P" or "N" records 334; a nonzero percentage with type
    // "V" or "N" records 335. With "N", both must be zero.
    if (Numerico(i, T::ValorPensao, "Valor Pensão: ") && Campo(linha, T::ValorPensao).toLongLong() != 0 &&
        (tipoPensao == u"P" || tipoPensao == u"N"))
        Registrar(i, 334, Rotulo("Valor Pensão: ", Campo(linha, T::ValorPensao)));
    if (Numerico(i, T::PercentualPensao, "Percentual Pensão: ") &&
        Campo(linha, T::PercentualPensao).toLongLong() != 0 && (tipoPensao == u"V" || tipoPensao == u"N"))
        Registrar(i, 335, Rotulo("Percentual Pensão: ", Campo(linha, T::PercentualPensao)));

    // One flag covers all four amounts. If any of them is unreadable, the monetary totals of this
    // employer and of the file are not compared.
    bool legivel = true;
    const qint64 remuneracoes = Centavos(i, T::RemuneracaoAnterior, legivel) +
                                Centavos(i, T::RemuneracaoRescisao, legivel) +
                                Centavos(i, T::ValorAvisoPrevio, legivel);
    const qint64 saldo = Centavos(i, T::BaseMulta, legivel);
    m_EmpresaLegivel = m_EmpresaLegivel && legivel;
    m_ArquivoLegivel = m_ArquivoLegivel && legivel;
    // The three remunerations add to remuneracoes and the penalty base to basesMulta; an
    // unreadable amount adds 0.
    m_TotaisEmpresa.remuneracoes += remuneracoes;
    m_TotaisEmpresa.basesMulta += saldo;
    m_TotaisArquivo.remuneracoes += remuneracoes;
    m_TotaisArquivo.basesMulta += saldo;
    ++m_TotaisEmpresa.registros40;
    ++m_TotaisArquivo.registros40;
    Branco(i, T::Filler);
}

void TArqGuia::VerificarValores(int i) {
    bool legivel = true;
    TTotaisRescisorio valores;
    // Part p reads amounts 5p to 5p+4; for example, part 2 reads 10 to 14.
    for (int parte = 0; parte < kPartes; ++parte) {
        const int base = parte * kValoresPorParte;
        valores.depositos += Centavos(i, L::Valores::Valor(base), legivel);
        valores.jam += Centavos(i, L::Valores::Valor(base + 1), legivel);
        valores.multasDeposito += Centavos(i, L::Valores::Valor(base + 2), legivel);
        valores.contribuicoes += Centavos(i, L::Valores::Valor(base + 3), legivel);
        valores.multasContribuicao += Centavos(i, L::Valores::Valor(base + 4), legivel);
    }
    // Marks this record as one "42" in what Somar adds to both totals.
    valores.registros42 = 1;
    m_EmpresaLegivel = m_EmpresaLegivel && legivel;
    m_ArquivoLegivel = m_ArquivoLegivel && legivel;
    m_TotaisEmpresa.Somar(valores);
    m_TotaisArquivo.Somar(valores);
    Branco(i, L::Valores::Filler);
}

void TArqGuia::VerificarComplemento(int i) {
    // The competences and their amounts are checked only as digits; none of them is summed.
    for (int par = 0; par < L::Complemento::kGruposPorRegistro; ++par) {
        Numerico(i, Competencia(par), "Competência: ");
        Numerico(i, ValorCompetencia(par), "Valor da Competência: ");
    }
    // Maps the complement type to 1, 2 or 3: "44" gives 1 and "46" gives 3.
    const int tipo = m_Indice[static_cast<size_t>(i)].registro.toInt() - 43;
    m_TotaisEmpresa.ContarComplemento(tipo);
    m_TotaisArquivo.ContarComplemento(tipo);
}

void TArqGuia::VerificarTotaisEmpresa(int i) {
    using E = L::TotaisEmpresa;
    const QString& linha = Linhas().at(i);
    Numerico(i, E::TipoInscricao, "Tipo Inscrição: ");
    Numerico(i, E::Inscricao, "Inscrição: ");
    // The nines filler must be all nines, else 10.
    if (!TValidacao::TodosNoves(Campo(linha, E::Noves), E::Noves.tamanho))
        Registrar(i, 10, Campo(linha, E::Noves));
    const TTotaisRescisorio& t = m_TotaisEmpresa;
    // Each trailer field is paired with its sum and its message. The amounts are compared only
    // when every amount of this employer was readable, since an unreadable one was added as 0.
    const TTotalEsperado valores[] = {{E::Depositos, t.depositos, 315},
                                      {E::JAM, t.jam, 316},
                                      {E::MultasDeposito, t.multasDeposito, 317},
                                      {E::Contribuicoes, t.contribuicoes, 318},
                                      {E::MultasContribuicao, t.multasContribuicao, 319},
                                      {E::Remuneracoes, t.remuneracoes, 320},
                                      {E::BasesMulta, t.basesMulta, 321}};
    CompararTotais(i, valores, "Valor Total: ", m_EmpresaLegivel);
    const TTotalEsperado contagens[] = {{E::Registros40, t.registros40, 322},
                                        {E::Registros42, t.registros42, 323},
                                        {E::Registros44, t.registros44, 324},
                                        {E::Registros45, t.registros45, 325},
                                        {E::Registros46, t.registros46, 326},
                                        {E::Registros50, 0, 327},
                                        {E::Registros51, 0, 328}};
    CompararTotais(i, contagens, "Quantidade de Registros: ", true);
}

void TArqGuia::VerificarTotaisArquivo(int i) {
    using A = L::TotaisArquivo;
    const QString& linha = Linhas().at(i);
    if (!TValidacao::TodosNoves(Campo(linha, A::Noves), A::Noves.tamanho))
        Registrar(i, 9, Campo(linha, A::Noves));
    // These sums run across every employer of the file. There is no penalty-base total at this
    // level.
    const TTotaisRescisorio& t = m_TotaisArquivo;
    const TTotalEsperado valores[] = {{A::Remuneracoes, t.remuneracoes, 320},
                                      {A::Depositos, t.depositos, 315},
                                      {A::JAM, t.jam, 316},
                                      {A::MultasDeposito, t.multasDeposito, 317},
                                      {A::Contribuicoes, t.contribuicoes, 318},
                                      {A::MultasContribuicao, t.multasContribuicao, 319}};
    CompararTotais(i, valores, "Valor Total: ", m_ArquivoLegivel);
    const TTotalEsperado contagens[] = {{A::Registros40, t.registros40, 322},
                                        {A::Registros42, t.registros42, 323},
                                        {A::Registros44, t.registros44, 324},
                                        {A::Registros45, t.registros45, 325},
                                        {A::Registros46, t.registros46, 326},
                                        {A::Registros50, 0, 327},
                                        {A::Registros51, 0, 328}};
    CompararTotais(i, contagens, "Quantidade de Registros: ", true);
}

void TArqGuia::CompararTotais(int i, std::span<const TTotalEsperado> totais, const char* rotulo,
                              bool comparar) {
    const QString& linha = Linhas().at(i);
    // A field that is not digits records 11 through Numerico and is not compared; the others are
    // compared only when comparar is true.
    for (const TTotalEsperado& total : totais)
        if (Numerico(i, total.campo, rotulo) && comparar &&
            Campo(linha, total.campo).toLongLong() != total.esperado)
            Registrar(i, total.mensagem, Campo(linha, total.campo));
}

// ---- Consistency -------------------------------------------------------------------------

void TArqGuia::VerificarConsistencia() {
    QString empresaAnterior;
    int linhaEmpresa = -1;
    int linhaTrabalhador = -1;
    QSet<QString> vinculos;
    const auto vinculo = [](const TContextoLinha& l) { return l.pis + l.categoria + l.admissao; };
    for (int i = 0; i < static_cast<int>(m_Indice.size()); ++i) {
        const TContextoLinha& entrada = m_Indice[static_cast<size_t>(i)];
        // The employer key is the inscription type followed by the inscription.
        const QString empresa = entrada.tipoInscricao + entrada.inscricao;
        if (entrada.registro == u"10") {
            // Only consecutive "10" records are compared. Employers A, B, A are not flagged; A, A
            // is flagged with 386.
            if (empresa == empresaAnterior)
                Registrar(i, 386, empresa);
            empresaAnterior = empresa;
            linhaEmpresa = i;
            linhaTrabalhador = -1;
            // Bonds are tracked per employer, so the same bond under another employer is not a
            // repeat.
            vinculos.clear();
        } else if (entrada.registro == u"40") {
            // linhaEmpresa is at least 0 here because the structure pass puts a "10" before every
            // "40".
            const TContextoLinha& dono = m_Indice[static_cast<size_t>(linhaEmpresa)];
            if (empresa != dono.tipoInscricao + dono.inscricao)
                Registrar(i, 349, empresa);
            // A bond is PIS, category and admission date joined. One seen twice under the same
            // employer records 359.
            if (vinculos.contains(vinculo(entrada)))
                Registrar(i, 359, entrada.pis);
            vinculos.insert(vinculo(entrada));
            linhaTrabalhador = i;
        } else if (Trabalhista(entrada.registro) && linhaTrabalhador >= 0) {
            const TContextoLinha& dono = m_Indice[static_cast<size_t>(linhaTrabalhador)];
            if (empresa != dono.tipoInscricao + dono.inscricao || vinculo(entrada) != vinculo(dono))
                Registrar(i, 349, entrada.pis);
        }
    }
}
