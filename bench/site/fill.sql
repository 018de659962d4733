-- Procedures that fill a new database as years of use would. The first problem, 30, is the model for all the others.

-- The session of each is its id, in decimal.
create procedure BENCH_ADD_USERS (HOWMANY integer) as
  declare ID integer;
begin
  while (HOWMANY > 0) do
  begin
    ID = gen_id(GUSER_ID, 1);
    execute procedure DUSER_CREATE(ID, 0, 0, 0, 0, 0, '', current_timestamp, 'PARTICIPANT' || ID, 'PARTICIPANT ' || ID,
        'Participant ' || ID, '', rpad('', 73, 'x'), '127.0.0.1', '', '', '', '', '', '', '', '', '', '', '', 'City', '',
        'University', '', ID, ID);
    HOWMANY = HOWMANY - 1;
  end
end^

create procedure BENCH_ADD_PROBLEMS (HOWMANY integer, CONTESTID integer) as
  declare ID integer;
  declare PREFIX varchar(1);
  declare N integer = 0;
begin
  while (N < HOWMANY) do
  begin
    ID = gen_id(GPROBLEM_ID, 1);
    PREFIX = ascii_char(65 + mod(N, 26));
    execute procedure DPROBLEM_CREATE(ID, CONTESTID, 1, 1, current_timestamp, 0, 1, 2, 0, 2000, 4000, 4000, 4000, 65000,
        65000, 65000, 65000, PREFIX, PREFIX, '', '', '', '', 'Problem ' || ID, 'Problem ' || ID, '', '', '', '');
    update DPROBLEM set FSTATEMENTEN = (select FSTATEMENTEN from DPROBLEM where FID = 30) where FID = :ID;
    insert into DTEST
    select gen_id(GTEST_ID, 1), :ID, FNUMBER, FINPUTTXTFN, FPATTERNTXTFN, FINPUTTXT, FPATTERNTXT
    from DTEST where FPROBLEMID = 30;
    insert into DJUDGE
    select gen_id(GJUDGE_ID, 1), :ID, FAUTHORID, FPROBLEMWATCHID, FCREATED, FSYNTAX, FCOMPILER, FVERDICT, FMACHINE,
        FCHECKERSRCFN, FCHECKERSRC, FCHECKERTGT, FREPORTTXT
    from DJUDGE where FPROBLEMID = 30;
    N = N + 1;
  end
end^

-- Gives that many pairs of a user and a problem of the contest a wrong answer and then a second submission, accepted
-- for two pairs in three. They are spread over the last two hours, in an order that scatters each user's rows.
create procedure BENCH_ADD_WATCHES (HOWMANY integer, CONTESTID integer, FIRSTUSER integer, LASTUSER integer,
    COMPILER integer) as
  declare PROBLEMID integer;
  declare USERID integer;
  declare WATCHID integer;
  declare ACCEPTS integer;
  declare CREATED timestamp;
  declare N integer = 0;
begin
  for select first (:HOWMANY) P.FID, U.FID from DPROBLEM P cross join DUSER U
      where P.FCONTESTID = :CONTESTID and U.FID between :FIRSTUSER and :LASTUSER and P.FID <> 30
      order by mod(P.FID * U.FID * 7919, 10007) into PROBLEMID, USERID do
  begin
    WATCHID = gen_id(GPROBLEMWATCH_ID, 1);
    ACCEPTS = sign(mod(N, 3));
    CREATED = dateadd(N * 7200 / HOWMANY - 7200 second to current_timestamp);
    insert into DPROBLEMWATCH
    values (:WATCHID, :PROBLEMID, :USERID, :CREATED, 2, :ACCEPTS, 2 - :ACCEPTS, 0, 0, 0, 0, 0, 0, 0);
    insert into DATTEMPT
    select gen_id(GATTEMPT_ID, 1), :PROBLEMID, :USERID, :WATCHID, iif(FNUMBER = 2 and :ACCEPTS = 1, 0, FID), :CREATED,
        15, 1200, 0, :COMPILER, iif(FNUMBER = 2, 11 + :ACCEPTS, 11), 0, 'solver.cpp', rpad('', 700, 'source '),
        rpad('', 300, 'report ')
    from DTEST where FPROBLEMID = :PROBLEMID and FNUMBER <= 2 order by FNUMBER;
    N = N + 1;
  end
end^
