1 x=errx
6 print "abcdef$"
16 cload a$a$
26 e5
27 n x) goto 10
37 x=a and
42 if a then:dim a(10),b$(3,3)
47 polay "zz"
57 a$=$=$=
62 play "f2ka"
72 talk "f1kon'nitiwa."
82 A$="&HR 1 F"
92 key 1,"list"
93 save f",r
103 datna "n",1
113 pay "ZZ"
123 print "str_value"
128 d5
129 CLS:END
139 list 999:llist 5
149 a$="ab"
159 print a;b$,tab(3);spc(2):field #1,10 as a$
160 x=time:csave "b"
170 PRINT "部分シンタックスエラー[ERR(1)]"
180 data    
280 a(1,2)=b(3)*-c+not d
290 play "f2ka//ki"
291 a$="- 5"
301 goto 3652 extra:get #1,2
401 open f$ as n
406 data a
416 -5
426 poke &hfa00,peek(&hfa)
436 data a o r b
446 talk "a"
456 data fna
466 read a (i, j+k):get @(0,0)-(7,7),a%
476 sound 1:a=
486 locate 1,2
487 goto
488 	
498 play "abc"
598 width
603 OPEN "F" FOR 1RANDOM AS 1
703 ifa a then 40 x
708 print a$=b$:menu
718 DIM A(10)
728 lprint a$
738 print "- 5"
748 data a:' note
758 if a<b<c then 20
768 data n36.
769 llist 10-:play "cdefgab"
play "(zz)"
780 if a) then 10
785 talk "i"
795 field #1,10) as a$
895 進数エラー[ZZ]
900 a$="a$(1,2,3,4,5)"
910 play "c","zz","yy":bgm 1
920 :
930 RETURN:CLOAD *A
940 abcdef=1
1040 put #1
1041 TALK "A)"
1141 a$=
1151 open "f" for input as #1 #1
1161 x=a---b--b:new
1171 lset a$=b$:menu
1181 data 1,2,"abf,-3
1191 A$="END"
1201 on error goto 768
1202 list v,a
1212 goto 100 a b:cls:kill "x"
1222 data ab'cd
1223 pset (a,b),3
1233 load "z "zz"
1243 A$="  1G"
1253 print #-1,a:on error goto 3052
1263 PRINT "":TALK "F1KON'NITIWA."
1264 進数エラー[ZZ]
1265 )
1275 data "not (a=b)",1
1280 wait 1,2,3
1380 gosub 3062:':total=tot+1:tota=2
1390 put@ (0,0),a,xor:' note
1395 palet
1405 a$="$="$="$="MMLエラー[ZZ]"
1415 data ax < > b
1425 print "YY"
1426 data ab"c
1427 csave*a
1527 list v
1537 if then 10
1538 a(i)=1
1638 next
1648 let a=1
1649 erasei)
1659 data a b c
1669 ,1)+chr$(65)
1679 DATA A
1689 play "c;;d"
1699 color ,,3
1704 on x) gosub 10
1714 16進数エラー[ZZ]
1719 cls:end
1819 u
1829 play "ab cde$":a(1,2)=b(3)*-c+not d
1819 a8=
1829 on k+1 gosub 2051,72,2801
1940 lekt
1950 list v:console 0,24,0
1951 print#1,a,,
2051 console 0,24,0
2052 line (0,0)-(10,10),,bx
2053 )
2063 if a then close #1
2073 paint (10,10),1,2
2078 a$="left$(a$)"
2088 a$="zz"
2093 16進数エラー[X]
2193 x=fna(1)
2203 print "dskf(1)"
2303 v:csave *a
2203 play "a$"
2318 list l,100
2328 error
2338 on x goto 2318,43175
2343 list v
2353 let$="x"
2363 x=(a:cload *a
2353 INPUT #-1,A$
2374 READ A (I, J+K)
2384 auto ,
2484 poke &hfa00,peehfa01)
2494 talk "TALK文エラー[CDE]"
2504 a f 0
2514 locate 1,2
2515 console 0,24,0
2516 bgm 1
2526 data "fna$()",1
2536 for i=len("to") to len("a:step")
2546 play "num_value"
2536 talk ""
2566 cload*a:csave*a
2666 PRINT SPC(3);TAB(5);"X"
2671 10 変数[A()]はどこからも参照されていません
2681 a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
2781 data "abcde",1
INPUT "Q";A,B$:LLIST V
2801 play "mod$":cls:end
2901 csanve *a:list v
2911 IF A GO TO 100:B=1
2916 PLAY "MMLエラー":GET @(0,0)-(7,7),A%
2926 data ca c o=1*;
2927 restore 488:run 139
2937 z=abs(sin(a)*cos(b)):color 1,2,3
2947 total=tot+1:tota=2
2952 a$="a	("
3052 LET AT AT AT A$=1
3062 data  t 5
3072 print "b$"
3077 if a then cload*b
3082 key 1,"list":line (0,0)-(10,10),1,bf
3087 next i,j
3092 get @(0,0)-(7,7),a%
3102 next
3112 cloa
3122 CSCREEN ,,3
3132 play
3142 let a=b*2+c/3-int(d):for i=1 to n step 2:s=s+a(i):next i
3143 IF X$="Y" THEN K=K+1:GOTO 16868

3154 print #-1,a:if a>1 and b<2 then 1929 else 1929
data "  1 g "
3259 a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
3269 DATA ZZ,1,"YY",,FF
3270 LPRINT A$
3280 gto 100 : cls
3380 a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
3390 danta a
3395 data 1f
3405 bload "f",r,r
3505 name "a" as "s "b"
3515 get @(0,0)-(7,7,a%
3516 get 1,5555
3521 a=len("a:b")
3621 .
3631 x=asc(1)
3641 data YY
3642 cload*1
3652 a(i)=1
3653 a$="lpos(1)"
3753 poke a,b:menu
3758 data "   ",1:lprint a$
3753 on error goto 100
3758 16進数エラー[1G]
3778 print "a><b"
data "f21",1
3780 play "n (i, len(a$ (j)))"
